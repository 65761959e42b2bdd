// TEMP itself under attack: a link, a file, a folder or a pipe where the store belongs, TEMP taken
// away while the program runs, and no TEMP possible at all. Whatever stood there is kept aside,
// TEMP and the store are made again with the whole state, and the QSOs come back after the
// program ends without quitting; while no store can be made, the status line says so and keeps
// saying it until one can.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "gui/support/gui_fixture.hpp"

using vardex::gui::testing::FormFixture;
using vardex::gui::testing::read_bytes;
using vardex::gui::testing::write_bytes;

namespace {

namespace fs = std::filesystem;

const QString kMemoryOnly = QStringLiteral("csak memóriában: a QSO-k nincsenek biztonságban");

QStringList lines(const FormFixture& f) {
    QStringList all;
    for (const auto& line : f.contest_log().lines()) {
        all.append(vardex::gui::testing::text_of(line));
    }
    return all;
}

fs::path temp_of(const FormFixture& f) {
    return fs::path(f.root().toStdString()) / "TEMP";
}

fs::path store_of(const FormFixture& f) {
    return temp_of(f) / "vardex-session.db";
}

// A folder beside the root that a link at TEMP points to, holding a file of the store's name.
fs::path decoy_of(const FormFixture& f) {
    return fs::path(f.dir.path().toStdString()) / "elsewhere";
}

void make_decoy(const FormFixture& f) {
    fs::create_directories(decoy_of(f));
    write_bytes(QString::fromStdString((decoy_of(f) / "vardex-session.db").string()), "decoy");
}

// The one thing kept aside under a dated name beside `path` ("TEMP" to "TEMP-20110315-123456").
fs::path kept_aside(const fs::path& path) {
    const std::string stem = path.stem().string() + "-";
    fs::path found;
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(stem) && entry.path().extension() == path.extension() &&
            !name.ends_with("-wal")) {
            found = entry.path();
        }
    }
    return found;
}

enum class When { before_start, while_running };

struct Attack {
    const char* name;
    When when;
    std::function<void(const FormFixture&)> make;       // what stands where TEMP or the store belongs
    std::function<fs::path(const FormFixture&)> target; // the name it stood at
    std::function<bool(const fs::path&)> kept_whole;    // what was kept aside is what stood there
};

void temp_a_link(const FormFixture& f) {
    fs::remove_all(temp_of(f));
    make_decoy(f);
    fs::create_directory_symlink(decoy_of(f), temp_of(f));
}

bool kept_a_link(const fs::path& kept) {
    return fs::is_symlink(kept);
}

void temp_a_file(const FormFixture& f) {
    fs::remove_all(temp_of(f));
    write_bytes(QString::fromStdString(temp_of(f).string()), "not a folder");
}

bool kept_the_file(const fs::path& kept) {
    return read_bytes(QString::fromStdString(kept.string())) == "not a folder";
}

const Attack kAttacks[] = {
    {"TEMP a link", When::before_start, temp_a_link, temp_of, kept_a_link},
    {"TEMP a file", When::before_start, temp_a_file, temp_of, kept_the_file},
    {"the store a folder", When::before_start,
     [](const FormFixture& f) {
         fs::remove(store_of(f));
         fs::create_directory(store_of(f));
         write_bytes(QString::fromStdString((store_of(f) / "inside").string()), "kept");
     },
     store_of,
     [](const fs::path& kept) {
         return read_bytes(QString::fromStdString((kept / "inside").string())) == "kept";
     }},
    {"the store a FIFO", When::before_start,
     [](const FormFixture& f) {
         fs::remove(store_of(f));
         ::mkfifo(store_of(f).c_str(), 0600);
     },
     store_of, [](const fs::path& kept) { return fs::is_fifo(fs::symlink_status(kept)); }},
    {"TEMP removed while running",
     When::while_running,
     [](const FormFixture& f) { fs::remove_all(temp_of(f)); },
     {},
     {}},
    {"TEMP a link while running", When::while_running, temp_a_link, temp_of, kept_a_link},
    {"TEMP a file while running", When::while_running, temp_a_file, temp_of, kept_the_file},
};

bool store_is_a_file(const FormFixture& f) {
    return fs::is_regular_file(fs::symlink_status(store_of(f))) &&
           fs::is_directory(fs::symlink_status(temp_of(f)));
}

} // namespace

class SessionFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void every_qso_comes_back_whatever_stood_in_temp_data();
    void every_qso_comes_back_whatever_stood_in_temp();
    void no_store_at_all_stands_in_the_status_line_until_one_can_be_made();
};

void SessionFolderTest::every_qso_comes_back_whatever_stood_in_temp_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(std::size(kAttacks)); ++row) {
        QTest::newRow(kAttacks[row].name) << row;
    }
}

void SessionFolderTest::every_qso_comes_back_whatever_stood_in_temp() {
    QFETCH(int, row);
    const Attack& attack = kAttacks[row];
    FormFixture f;
    if (attack.when == When::before_start) {
        f.form.reset();
        attack.make(f);
        f.start();
    }
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("PÉTER"), 2);
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    f.add_qso(QStringLiteral("20110315120100"), QStringLiteral("HA2BB"));
    if (attack.when == When::while_running) {
        attack.make(f);
        // Made again at once, before any further change, with the whole log in it.
        QTRY_VERIFY(store_is_a_file(f));
    }
    QVERIFY(store_is_a_file(f));
    f.add_qso(QStringLiteral("20110315120200"), QStringLiteral("HA3CC"));
    for (const auto& notice : f.dialogs.notices) {
        QVERIFY2(notice.first != kMemoryOnly, "a store could be made, yet the session was in memory only");
    }
    if (attack.target) {
        const fs::path kept = kept_aside(attack.target(f));
        QVERIFY2(!kept.empty(), "nothing was kept aside");
        QVERIFY2(attack.kept_whole(kept), kept.c_str());
    }
    if (fs::exists(decoy_of(f))) {
        QCOMPARE(read_bytes(QString::fromStdString((decoy_of(f) / "vardex-session.db").string())),
                 std::string("decoy"));
    }

    const QStringList before = lines(f);
    const vardex::OwnStation station = f.form->own_station();
    QCOMPARE(before.size(), 3);
    f.form.reset(); // the program ends without quitting
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(f.dialogs.questions.size(), 1);
    QCOMPARE(lines(f), before);
    QCOMPARE(f.form->own_station(), station);
}

void SessionFolderTest::no_store_at_all_stands_in_the_status_line_until_one_can_be_made() {
    FormFixture f;
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    // The whole working folder goes: TEMP cannot be made again under it.
    QVERIFY(QDir(f.root()).removeRecursively());
    QTRY_COMPARE(f.dialogs.status_line, kMemoryOnly);
    QCOMPARE(f.dialogs.notices.last().second, vardex::gui::NoticeKind::alert);

    // Something else told since hides it; the next QSO shows it again, and it stays while nothing
    // can be stored.
    f.dialogs.notice(QStringLiteral("A rotor nem érhető el, nem forgat."), vardex::gui::NoticeKind::warning);
    f.add_qso(QStringLiteral("20110315120100"), QStringLiteral("HA2BB"));
    QCOMPARE(f.dialogs.status_line, kMemoryOnly);
    QVERIFY(!fs::exists(temp_of(f)));

    // The working folder is back: the store is made with everything logged meanwhile, and the
    // notice goes.
    QVERIFY(QDir().mkpath(f.root()));
    QTRY_VERIFY(store_is_a_file(f));
    QTRY_COMPARE(f.dialogs.status_line, QStringLiteral("A munkamenet-tár írása újra sikerül."));

    const QStringList before = lines(f);
    QCOMPARE(before.size(), 2);
    f.form.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(lines(f), before);
}

QTEST_MAIN(SessionFolderTest)
#include "session_folder_test.moc"
