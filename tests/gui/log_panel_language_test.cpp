// The log panel in each of the program's languages, on a 1366 x 768 laptop screen: a QSO typed and
// logged with Enter, Enter's refusal on the status line, an edit written back, every caption whole,
// and the log file the same bytes whatever the language.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "gui/app/language.hpp"
#include "gui/support/gui_fixture.hpp"
#include "gui/support/laptop_screen.hpp"

using vardex::gui::ProgramLanguage;
using vardex::gui::testing::FormFixture;
using vardex::gui::testing::read_bytes;

namespace {

void press(const FormFixture& f, const char* field, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QLineEdit* target = f.field(field);
    target->setFocus();
    QTest::keyClick(target, key, modifiers);
}

// The captions of the panel whose text does not fit the room they were given.
QStringList cut_captions(QWidget* panel) {
    QStringList cut;
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisibleTo(panel) || text.isEmpty() || label->wordWrap() ||
            label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) {
            continue;
        }
        const int room = label->contentsRect().width() - label->indent();
        if (label->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) > room) {
            cut << label->objectName() + QLatin1Char('=') + text;
        }
    }
    for (QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(panel) && button->width() < button->sizeHint().width()) {
            cut << button->objectName() + QLatin1Char('=') + button->text();
        }
    }
    return cut;
}

// The log file the panel's save writes, for comparing between the languages.
std::string saved_log(FormFixture& f) {
    const QString path = f.root() + QStringLiteral("/LOG/contest");
    f.dialogs.files.enqueue(path);
    f.click("save_log_cmd");
    return read_bytes(path);
}

} // namespace

class LogPanelLanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void the_main_flows_speak_the_language_data();
    void the_main_flows_speak_the_language();

private:
    std::string m_hungarian_file; // the file the Hungarian run saved
};

void LogPanelLanguageTest::the_main_flows_speak_the_language_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("add_caption");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("question");
    // Hungarian first: the others' files are compared with its.
    QTest::newRow("hu") << QStringLiteral("hu") << QStringLiteral("Hozzáad") << QStringLiteral("Időpont")
                        << QStringLiteral("Nincs hívójel. Ctrl+Enter: rögzítés mégis.")
                        << QStringLiteral("Felulírja a(z) 00001 sorszámu QSO-t?");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Log QSO") << QStringLiteral("Time")
                        << QStringLiteral("No callsign. Ctrl+Enter: log it anyway.")
                        << QStringLiteral("Overwrite QSO serial 00001?");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("QSO loggen") << QStringLiteral("Zeit")
                        << QStringLiteral("Kein Rufzeichen. Strg+Enter: trotzdem loggen.")
                        << QStringLiteral("QSO Nr. 00001 überschreiben?");
}

void LogPanelLanguageTest::the_main_flows_speak_the_language() {
    QFETCH(QString, code);
    QFETCH(QString, add_caption);
    QFETCH(QString, heading);
    QFETCH(QString, refusal);
    QFETCH(QString, question);
    ProgramLanguage language;
    QVERIFY(language.use(code.toStdString(), QStringLiteral(VARDEX_QM_DIR)));
    FormFixture f;
    f.own_station(QStringLiteral("HA5XYZ"), QStringLiteral("JN97MM"), QStringLiteral("Joe"), 2);
    f.open_log();
    f.pick("mod_combo", 2);
    QCOMPARE(f.find<QAbstractButton>("log_hozzaad_cmd")->text(), add_caption);
    QVERIFY(f.find<QLabel>("log_label")->text().startsWith(heading));
    QTRY_COMPARE(cut_captions(f.find("log_keret")), QStringList());

    // Enter without a callsign is refused on the status line and logs nothing.
    f.type("log_ido", QStringLiteral("20110315123000"));
    f.type("kapott_QRA_text", QStringLiteral("jo70aa"));
    press(f, "kapott_QRA_text", Qt::Key_Return);
    QCOMPARE(f.contest_log().size(), std::size_t{0});
    QCOMPARE(f.dialogs.notices.size(), 1);
    QCOMPARE(f.dialogs.notices.front().first, refusal);

    // With the callsign typed, Enter logs the QSO.
    f.type("kapott_hivojel_text", QStringLiteral("ok1kkk"));
    f.type("kapott_sorszam_text", QStringLiteral("7"));
    press(f, "kapott_sorszam_text", Qt::Key_Return);
    QCOMPARE(f.contest_log().size(), std::size_t{1});
    QCOMPARE(f.line(0).left(27), QStringLiteral("2011-03-15/12:30:00=OK1KKK "));

    // Taken back, changed and written over after the question, answered Yes.
    f.select_row(0);
    f.click("edit_cmd");
    f.type("kapott_hivojel_text", QStringLiteral("OK1NEW"));
    f.dialogs.answers.enqueue(true);
    f.click("log_felulir_cmd");
    QCOMPARE(f.dialogs.questions.size(), 1);
    QCOMPARE(f.dialogs.questions.front().question_text, question);
    QCOMPARE(f.contest_log().size(), std::size_t{1});
    QCOMPARE(f.line(0).mid(20, 6), QStringLiteral("OK1NEW"));
    QTRY_COMPARE(cut_captions(f.find("log_keret")), QStringList());

    const std::string file = saved_log(f);
    QVERIFY(file.find("OK1NEW") != std::string::npos);
    if (code == QStringLiteral("hu")) {
        m_hungarian_file = file;
    } else {
        QCOMPARE(file, m_hungarian_file);
    }
    QVERIFY(language.use("hu", QStringLiteral(VARDEX_QM_DIR)));
}

int main(int argc, char** argv) {
    return vardex::gui::testing::run_on_laptop_screen<LogPanelLanguageTest>(argc, argv);
}

#include "log_panel_language_test.moc"
