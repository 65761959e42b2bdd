// The session store as the operator meets it: a program that ends without quitting (a crash, a
// kill) offers its unsaved QSOs at the next start, a clean quit offers nothing, a second program
// on the same working folder is refused, a store that cannot be read or written never stops
// the logging, and the store's big writes (an import, a load) run beside the window, which logs on
// meanwhile.

#include <QCheckBox>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "core/log/entry_rules.hpp"
#include "core/log/log_file.hpp"
#include "core/results/claimed_results.hpp"
#include "gui/log/log_entry_form.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/support/gui_fixture.hpp"
#include "session/session_store.hpp"
#include "support/adif_records.hpp"
#include "support/log_lines.hpp"

using vardex::gui::Vardex_form;
using vardex::gui::testing::FormFixture;
using vardex::gui::testing::ScriptedClock;
using vardex::gui::testing::ScriptedDialogs;
using vardex::gui::testing::write_bytes;

namespace {

QStringList lines(const FormFixture& f) {
    QStringList all;
    for (const auto& line : f.contest_log().lines()) {
        all.append(vardex::gui::testing::text_of(line));
    }
    return all;
}

// The QSO in row `edited` gets the callsign HA2BC, then the one in row `deleted` goes.
void edit_then_delete(FormFixture& f, int edited, int deleted) {
    f.select_row(edited);
    f.click("edit_cmd");
    f.type("kapott_hivojel_text", QStringLiteral("HA2BC"));
    f.dialogs.answers.enqueue(true);
    f.click("log_felulir_cmd");
    f.select_row(deleted);
    f.dialogs.answers.enqueue(true);
    f.click("QSO_torol_cmd");
}

// Three QSOs, two of them with keys that sort alike, and an edit and a delete on top.
void log_some_qsos(FormFixture& f) {
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("PÉTER"), 2);
    f.field("tx_PBand")->setText(QStringLiteral("432 MHZ"));
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("ha1aa"), QStringLiteral("jn96mm"));
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA2BB"));
    f.add_qso(QStringLiteral("20110315110000"), QStringLiteral("DL1ABC"), QStringLiteral("JO62QM"));
    f.add_qso(QStringLiteral("20110315130000"), QStringLiteral("OK1KKK"));
    edit_then_delete(f, 2, 3);
}

QStringList temp_files(const FormFixture& f) {
    return QDir(f.root() + QStringLiteral("/TEMP")).entryList(QDir::Files, QDir::Name);
}

// Holds the store's big writes on their worker thread, every line written and none committed,
// until released; released at the latest when it goes, so that a failed test never leaves the
// window waiting for a write held for ever.
class HeldWrite {
public:
    explicit HeldWrite(Vardex_form& form) {
        form.set_big_write_hook([this] {
            m_entered = true;
            m_released.wait(false);
        });
    }
    ~HeldWrite() { release(); }
    HeldWrite(const HeldWrite&) = delete;
    HeldWrite& operator=(const HeldWrite&) = delete;

    bool entered() const { return m_entered; }
    void release() {
        m_released = true;
        m_released.notify_all();
    }

private:
    std::atomic<bool> m_entered{false};
    std::atomic<bool> m_released{false};
};

// A log file of `count` QSOs of HG0LOAD in LOG: its path.
QString big_log_file(const FormFixture& f, int count) {
    vardex::OwnStation station;
    station.hivojel_text = "HG0LOAD";
    station.QRA_text = "JN97LM";
    std::vector<std::string> qsos;
    for (int i = 1; i <= count; ++i) {
        vardex::testing::Qso qso;
        qso.callsign = "OK" + std::to_string(i) + "A";
        qso.serial = i;
        qsos.push_back(vardex::testing::log_line(qso));
    }
    const QString file = f.root() + QStringLiteral("/LOG/big.log");
    write_bytes(file, vardex::compose_log_file(station, qsos));
    return file;
}

bool write_failure_told(const ScriptedDialogs& dialogs) {
    return std::any_of(dialogs.notices.begin(), dialogs.notices.end(), [](const auto& notice) {
        return notice.first.startsWith(QStringLiteral("A munkamenet-tár írása nem sikerült"));
    });
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void a_crash_offers_the_unsaved_log_back();
    void declining_keeps_the_store_aside();
    void a_clean_quit_offers_nothing();
    void dropping_unsaved_qsos_keeps_one_previous_generation();
    void a_second_program_on_the_same_folder_is_refused();
    void a_store_that_cannot_be_read_is_kept_aside();
    void a_lost_store_is_told_once_and_made_again();
    void a_write_failure_is_told_once_in_the_status_line();
    void a_second_program_is_refused_even_without_the_lock_file();
    void a_restore_brings_back_the_entry_line();
    void the_repeat_rule_rules_the_total_and_is_restored();
    void a_big_write_leaves_the_window_free_and_what_waited_follows_in_order();
    void a_quit_during_a_big_write_waits_for_it_and_what_waited();
};

void SessionTest::a_crash_offers_the_unsaved_log_back() {
    FormFixture f;
    log_some_qsos(f);
    const QStringList before = lines(f);
    const vardex::OwnStation station = f.form->own_station();
    QCOMPARE(before.size(), 3);

    f.form.reset(); // the program ends without quitting
    f.dialogs.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(f.dialogs.questions.size(), 1);
    QCOMPARE(f.dialogs.questions.front().question_text,
             QStringLiteral(
                 "Mentetlen LOG maradt az előző futásból: 3 QSO, utolsó változás 2011-03-15 12:34:56 UTC. "
                 "Visszaállítja?"));
    QCOMPARE(lines(f), before);
    QCOMPARE(f.form->own_station(), station);
    QVERIFY(f.log_changed());
    // The total score follows the restored log.
    f.open_log();
    QCOMPARE(f.field("ossz_pontszam_text")->text(),
             vardex::gui::testing::text_of(vardex::ossz_pontszam_szamolas(f.contest_log())));

    // The restored session goes on being kept: a second crash offers it again.
    f.add_qso(QStringLiteral("20110315140000"), QStringLiteral("S51A"));
    const QStringList after = lines(f);
    f.form.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(lines(f), after);
}

void SessionTest::declining_keeps_the_store_aside() {
    FormFixture f;
    log_some_qsos(f);
    f.form.reset();
    f.dialogs.reset();
    f.dialogs.answers.enqueue(false);
    f.start();
    QVERIFY(f.contest_log().empty());
    QVERIFY(!f.log_changed());
    const QStringList kept = temp_files(f).filter(QStringLiteral("vardex-session-20110315-123456.db"));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages.front().contains(kept.front()));

    // The fresh store has nothing to offer after the next crash.
    f.form.reset();
    f.start();
    QVERIFY(f.contest_log().empty());
}

void SessionTest::a_clean_quit_offers_nothing() {
    FormFixture f;
    log_some_qsos(f);
    f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/contest.log"));
    f.click("save_log_cmd");
    f.click("quit");
    f.form.reset();
    f.start(); // no question: an unscripted one fails the test
    QVERIFY(f.contest_log().empty());

    // A crash after a save offers nothing either: the log is in its file.
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    f.dialogs.files.enqueue(f.root() + QStringLiteral("/LOG/second.log"));
    f.click("save_log_cmd");
    f.form.reset();
    f.start();
    QVERIFY(f.contest_log().empty());
}

void SessionTest::dropping_unsaved_qsos_keeps_one_previous_generation() {
    FormFixture f;
    log_some_qsos(f);
    f.dialogs.answers.enqueue(true); // "A LOG megváltozott, folytatja?"
    f.click("quit");
    QVERIFY(temp_files(f).contains(QStringLiteral("vardex-session-previous.db")));
    f.form.reset();
    f.start();
    QVERIFY(f.contest_log().empty());
}

void SessionTest::a_second_program_on_the_same_folder_is_refused() {
    FormFixture f;
    ScriptedDialogs dialogs;
    ScriptedClock clock;
    Vardex_form second(std::filesystem::path(f.root().toStdString()), dialogs, clock,
                       std::filesystem::path(f.program_dir().toStdString()));
    QVERIFY(!second.started());
    QCOMPARE(dialogs.beeps, 1);
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.front().startsWith(
        QStringLiteral("A Vardex már fut ebben a munkamappában (folyamat: %1).")
            .arg(QCoreApplication::applicationPid())));

    // The first one logs on as before.
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    QCOMPARE(f.contest_log().size(), std::size_t{1});
}

void SessionTest::a_store_that_cannot_be_read_is_kept_aside() {
    FormFixture f;
    f.form.reset();
    const QString store = f.root() + QStringLiteral("/TEMP/vardex-session.db");
    for (const QString& companion : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(store + companion);
    }
    write_bytes(store, "not a store at all");
    f.start();
    QCOMPARE(f.dialogs.beeps, 1);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages.front().startsWith(QStringLiteral("A munkamenet-tár nem olvasható:")));
    const QStringList kept = temp_files(f).filter(QStringLiteral("vardex-session-2011"));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(vardex::gui::testing::read_bytes(f.root() + QStringLiteral("/TEMP/") + kept.front()),
             std::string("not a store at all"));

    // The new store keeps the next QSOs.
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    f.form.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(f.contest_log().size(), std::size_t{1});
}

void SessionTest::a_lost_store_is_told_once_and_made_again() {
    FormFixture f;
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    f.add_qso(QStringLiteral("20110315120100"), QStringLiteral("HA2BB"));
    const QString store = f.root() + QStringLiteral("/TEMP/vardex-session.db");
    QVERIFY(QFile::remove(store));
    f.dialogs.reset();
    // Noticed at once, before any further change: the whole log goes into a fresh store and the
    // status line says so once; no window takes the keys.
    QTRY_VERIFY(QFile::exists(store));
    QCOMPARE(f.dialogs.notices.size(), 1);
    QVERIFY(
        f.dialogs.notices.front().first.startsWith(QStringLiteral("A munkamenet-tár fájljai megváltoztak")));
    QVERIFY(f.dialogs.messages.isEmpty());

    // A crash right now loses nothing.
    const QStringList before = lines(f);
    f.form.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(lines(f), before);
}

void SessionTest::a_write_failure_is_told_once_in_the_status_line() {
    FormFixture f;
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    f.dialogs.reset();
    // A disk that is full: no file of this process takes another byte.
    rlimit original{};
    ::getrlimit(RLIMIT_FSIZE, &original);
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = original;
    full.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &full);
    f.add_qso(QStringLiteral("20110315120100"), QStringLiteral("HA2BB"));
    // The locator typed next comes out whole: the warning took no keys.
    f.type("kapott_QRA_text", QStringLiteral("JN97LM"));
    f.add_qso(QStringLiteral("20110315120200"), QStringLiteral("HA3CC"));
    ::setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previous_handler);

    QCOMPARE(f.contest_log().size(), std::size_t{3});
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.dialogs.notices.size(), 1);
    QCOMPARE(f.dialogs.notices.front().second, vardex::gui::NoticeKind::alert);
    QVERIFY(
        f.dialogs.notices.front().first.startsWith(QStringLiteral("A munkamenet-tár írása nem sikerült:")));
    QVERIFY2(f.dialogs.notices.front().first.contains(QStringLiteral("File too large")) ||
                 f.dialogs.notices.front().first.contains(QStringLiteral("full")),
             qPrintable(f.dialogs.notices.front().first));

    // Room again: the next change writes the whole log and says so.
    f.add_qso(QStringLiteral("20110315120300"), QStringLiteral("HA4DD"));
    QCOMPARE(f.dialogs.notices.size(), 2);
    QCOMPARE(f.dialogs.notices.last().first, QStringLiteral("A munkamenet-tár írása újra sikerül."));
    const QStringList before = lines(f);
    f.form.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(lines(f), before);
}

void SessionTest::a_second_program_is_refused_even_without_the_lock_file() {
    FormFixture f;
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    const QString lock = f.root() + QStringLiteral("/TEMP/vardex.lock");
    QVERIFY(QFile::remove(lock));
    const QStringList files = temp_files(f);

    ScriptedDialogs dialogs;
    ScriptedClock clock;
    Vardex_form second(std::filesystem::path(f.root().toStdString()), dialogs, clock,
                       std::filesystem::path(f.program_dir().toStdString()));
    QVERIFY(!second.started());
    QVERIFY(dialogs.questions.isEmpty()); // never offered the live session
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.front().startsWith(QStringLiteral("A Vardex már fut ebben a munkamappában")));

    // The first one takes its lock back and logs on; its store was not moved.
    QTRY_VERIFY(QFile::exists(lock));
    QCOMPARE(vardex::gui::testing::read_bytes(lock),
             std::to_string(QCoreApplication::applicationPid()) + "\n");
    f.add_qso(QStringLiteral("20110315120100"), QStringLiteral("HA2BB"));
    QVERIFY(temp_files(f).contains(QStringLiteral("vardex-session.db")));
    QCOMPARE(temp_files(f).filter(QStringLiteral("vardex-session-")).size(), 0);
    Q_UNUSED(files);
    const QStringList before = lines(f);
    f.form.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(lines(f), before);
}

void SessionTest::a_restore_brings_back_the_entry_line() {
    FormFixture f;
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    // The entry line part way through the next QSO, with every list away from its start.
    f.pick("mod_combo", 2);
    f.pick("szabaly_combo", 2);
    f.pick("szorzo_combo", 4);
    f.pick("kapott_sex_combo", 1);
    f.find<QCheckBox>("real_time_check")->setChecked(false);
    f.form->log_panel()->entry_form()->set_saved_real_time(true);
    f.type("log_ido", QStringLiteral("20110315121500"));
    f.type("kapott_hivojel_text", QStringLiteral("OK1KK"));
    f.type("kapott_QRA_text", QStringLiteral("JO70"));
    f.type("kuldott_riport_text", QStringLiteral("57"));
    QVERIFY(!f.find<QWidget>("kapott_sex_combo")->isHidden());
    const vardex::EntryState typed = f.form->log_panel()->entry_state();
    QCOMPARE(QString::fromStdString(typed.values.at("kapott_hivojel_text")), QStringLiteral("OK1KK"));
    // Stored a moment after the typing.
    QTRY_VERIFY(!f.form->findChild<QTimer*>(QStringLiteral("entry_store_timer"))->isActive());

    f.form.reset(); // the program ends without quitting
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(f.contest_log().size(), std::size_t{1});
    // The restore opens the log panel with them.
    QVERIFY(f.form->log_panel()->isVisible());
    QCOMPARE(f.form->log_panel()->entry_state(), typed);
    QCOMPARE(f.combo("mod_combo")->currentText(), QStringLiteral("CW"));
    QCOMPARE(f.combo("szorzo_combo")->currentText(), QStringLiteral("5"));
    QVERIFY(!f.find<QWidget>("kapott_sex_combo")->isHidden()); // the rule shows the received sex
    QVERIFY(!f.find<QCheckBox>("real_time_check")->isChecked());
    QVERIFY(f.form->log_panel()->entry_form()->saved_real_time());
}

// Ticked on the EDI panel, a repeat counts 0 in the running total from the moment it is logged,
// and the box comes back with a restored session.
void SessionTest::the_repeat_rule_rules_the_total_and_is_restored() {
    FormFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("PÉTER"), 2);
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"), QStringLiteral("JN96MM"));
    f.add_qso(QStringLiteral("20110315121000"), QStringLiteral("HA1AA"), QStringLiteral("JN96MM"));
    const auto total = [&f] { return f.field("ossz_pontszam_text")->text(); };
    const auto text_of = [](const std::string& text) { return vardex::gui::testing::text_of(text); };
    const QString both = text_of(vardex::ossz_pontszam_szamolas(f.contest_log()));
    QCOMPARE(total(), both);

    auto* box = f.find<QCheckBox>("ismetles_check");
    box->click();
    const QString first_only =
        text_of(vardex::total_score_text(f.contest_log(), vardex::RepeatRule::zero_points));
    QVERIFY(first_only != both);
    QCOMPARE(total(), first_only);
    f.add_qso(QStringLiteral("20110315122000"), QStringLiteral("HA1AA"), QStringLiteral("JN96MM"));
    QCOMPARE(total(), first_only);

    f.form.reset(); // the program ends without quitting
    f.dialogs.answers.enqueue(true);
    f.start();
    QVERIFY(f.find<QCheckBox>("ismetles_check")->isChecked());
    f.open_log();
    QCOMPARE(total(), first_only);

    // Unticked, the total counts every QSO again.
    f.find<QCheckBox>("ismetles_check")->click();
    QCOMPARE(total(), text_of(vardex::ossz_pontszam_szamolas(f.contest_log())));
}

// While the store's worker writes an import, the window logs on: its changes wait behind the
// import and go in after it, in their order, once the result has come back through the event loop.
void SessionTest::a_big_write_leaves_the_window_free_and_what_waited_follows_in_order() {
    FormFixture f;
    f.own_station(QStringLiteral("HG0VDX"), QStringLiteral("JN97LM"), QString(), 0);
    f.field("tx_PBand")->setText(QStringLiteral("145 MHZ"));
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    HeldWrite held(*f.form);
    const QString file = f.dir.filePath(QStringLiteral("big.adi"));
    write_bytes(file, vardex::testing::adif_file(300));
    f.dialogs.files.enqueue(file);
    f.log()->adif_load_cmd_Click();
    QTRY_VERIFY(held.entered());
    QVERIFY(!f.log()->importing());
    QCOMPARE(f.contest_log().size(), std::size_t{301});

    // The store's transaction is open on the worker; the window takes an add, an edit of an
    // imported QSO and a delete, and the entry line, all of them on positions the import made.
    QVERIFY(f.form->storing());
    f.add_qso(QStringLiteral("20110315121000"), QStringLiteral("S51A"));
    edit_then_delete(f, 7, 3);
    f.type("kapott_hivojel_text", QStringLiteral("OK1KK"));
    QTRY_VERIFY(!f.form->findChild<QTimer*>(QStringLiteral("entry_store_timer"))->isActive());
    QVERIFY(f.form->storing());
    const QStringList expected = lines(f);
    QCOMPARE(expected.size(), 301);
    const vardex::EntryState entry = f.form->log_panel()->entry_state();

    // Its result comes through the event loop, never before it turns.
    held.release();
    QVERIFY(f.form->storing());
    QTRY_VERIFY(!f.form->storing());
    QVERIFY(!write_failure_told(f.dialogs));

    f.form.reset(); // the program ends without quitting
    f.dialogs.reset();
    f.dialogs.answers.enqueue(true);
    f.start();
    QCOMPARE(f.dialogs.questions.size(), 1);
    QVERIFY(f.dialogs.questions.front().question_text.contains(QStringLiteral(" 301 QSO")));
    QCOMPARE(lines(f), expected);
    QCOMPARE(f.form->log_panel()->entry_state(), entry);
}

// The quit while the store's worker writes a load waits for it and writes every change that
// waited behind it before the clean end; the delivery still on its way afterwards does nothing.
void SessionTest::a_quit_during_a_big_write_waits_for_it_and_what_waited() {
    FormFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QString(), 0);
    f.open_log();
    f.add_qso(QStringLiteral("20110315120000"), QStringLiteral("HA1AA"));
    HeldWrite held(*f.form);
    const QString file = big_log_file(f, 500);
    f.dialogs.answers.enqueue(true); // "A LOG megváltozott, folytatja?"
    f.dialogs.files.enqueue(file);
    f.click("load_log_cmd");
    QTRY_VERIFY(held.entered());
    f.add_qso(QStringLiteral("20110315121000"), QStringLiteral("S51A"));
    const QStringList expected = lines(f);
    QCOMPARE(expected.size(), 501);

    held.release();
    QVERIFY(f.form->storing());
    f.dialogs.answers.enqueue(true); // "A LOG megváltozott, folytatja?": the QSO added is dropped
    f.form->quit_Click();
    QVERIFY(!f.form->storing());
    // The result the worker sent is taken already: its delivery makes no store again.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(!temp_files(f).contains(QStringLiteral("vardex-session.db")));
    QVERIFY(!write_failure_told(f.dialogs));

    // The store kept aside as the previous generation holds the load, the QSO after it and the
    // clean end.
    const vardex::StoreOpen kept =
        vardex::SessionStore::open(f.root().toStdString() + "/TEMP/vardex-session-previous.db");
    QCOMPARE(kept.status, vardex::StoreStatus::ok);
    const vardex::StoreRead read = kept.store->read();
    QVERIFY(read.result.ok());
    QStringList stored;
    for (const std::string& line : read.session.lines) {
        stored.append(vardex::gui::testing::text_of(line));
    }
    QCOMPARE(stored, expected);
    QVERIFY(read.session.clean_end);
    QCOMPARE(QString::fromStdString(read.session.log_file), file);
    QCOMPARE(read.session.station.hivojel_text, std::string("HG0LOAD"));
}

QTEST_MAIN(SessionTest)
#include "session_test.moc"
