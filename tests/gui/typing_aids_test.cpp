// The aids beside the entry fields, on three bare line edits and a log of two QSOs: the duplicate
// warning, "ÚJ NÉGYZET" / "ÚJ DXCC", the known locator, the QSO rate and the bearing.

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <string>

#include "core/log/log_line.hpp"
#include "gui/log/typing_aids.hpp"

using vardex::gui::KnownLocatorHint;
using vardex::gui::TypingAids;

namespace {

// Builds a log line through the core's own log_sor_osszeallitas, so the fixture's log has the
// format the program writes. All lines share the date 2011-03-15, which the rate test relies on.
// The received serial, reports and distance are fixed, since no test here looks at them.
std::string line(const std::string& time, const std::string& call, const std::string& locator,
                 const std::string& serial) {
    vardex::QsoEntry e;
    e.log_ido = "2011-03-15/" + time;
    e.kapott_hivojel_text = call;
    e.kapott_riport_text = "59";
    e.kapott_sorszam_text = "001";
    e.kapott_QRA_text = locator;
    e.kapott_sex_combo = ".....";
    e.kuldott_riport_text = "59";
    // The sent serial drops the first two characters of the log serial, so "00002" gives "002". A
    // serial shorter than two characters would throw std::out_of_range.
    e.kuldott_sorszam_text = serial.substr(2);
    e.mod_combo = "SSB";
    e.tavolsag_text = "00010";
    e.pontszam_text = "00010";
    e.log_sorszam_text = serial;
    return vardex::log_sor_osszeallitas(e).line;
}

// Each test, and each data row, builds its own Fixture, so changes to the log or the fields never
// reach the next one. The log is filled before the worked index is built from its lines: HA1AA in
// JN97KR and OK1KKK in JO70AA are what count as worked.
struct Fixture {
    Fixture() {
        log.add(line("12:05:00", "HA1AA", "JN97KR", "00001"));
        log.add(line("12:55:00", "OK1KKK", "JO70AA", "00002"));
        worked.set_entity_lookup(
            [](std::string_view call) {
                return std::string(call.starts_with("OK") ? "503" : call.starts_with("HA") ? "239" : "230");
            },
            log.lines());
        auto* layout = new QVBoxLayout(&form);
        for (QLineEdit* field : {callsign, locator, log_serial}) {
            layout->addWidget(field);
        }
        // The own locator is handed over as a callable, so a test can change own_locator later and
        // the next show_bearing() sees it. The lambda holds this, so the Fixture must stay where
        // it was built.
        aids = std::make_unique<TypingAids>(
            TypingAids::Fields{callsign, locator, log_serial}, log, [this] { return own_locator; }, &form);
        aids->set_worked(worked);
        // "00003" follows the two logged serials, so by default the fields describe a QSO not yet
        // in the log.
        log_serial->setText(QStringLiteral("00003"));
    }

    // Types into a field as the operator does (textEdited follows).
    void type(QLineEdit* field, const QString& text) {
        // clear() and setText() emit textChanged but not textEdited; only the key clicks that
        // follow count as the operator's typing. An empty text therefore clears the field without
        // any textEdited.
        field->clear();
        QTest::keyClicks(field, text);
    }

    // Declared before the line edits because it is their parent and deletes them.
    QWidget form;
    QLineEdit* callsign = new QLineEdit(&form);
    QLineEdit* locator = new QLineEdit(&form);
    QLineEdit* log_serial = new QLineEdit(&form);
    vardex::ContestLog log;
    vardex::WorkedIndex worked;
    std::string own_locator = "JN97MM";
    // Declared last, so it is destroyed first, while the fields, the log and the worked index it
    // was given still exist.
    std::unique_ptr<TypingAids> aids;
};

} // namespace

class TypingAidsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void duplicate_warning_data();
    void duplicate_warning();
    void duplicate_of_the_logged_fields_is_quiet_until_typed_into();
    void new_square_and_entity_data();
    void new_square_and_entity();
    void known_locator_goes_only_into_an_empty_locator();
    void rate_follows_the_clock();
    void bearing_follows_the_locators();
};

void TypingAidsTest::duplicate_warning_data() {
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("log_serial");
    QTest::addColumn<QString>("shown");
    QTest::newRow("logged station") << "HA1AA"
                                    << "00003"
                                    << "DUPLA! 12:05 00001";
    QTest::newRow("the second QSO's time and serial") << "OK1KKK"
                                                      << "00003"
                                                      << "DUPLA! 12:55 00002";
    QTest::newRow("new station") << "HA2BB"
                                 << "00003"
                                 << "";
    // The whole callsign has to match: HA1A is only the beginning of the logged HA1AA.
    QTest::newRow("part of a logged callsign") << "HA1A"
                                               << "00003"
                                               << "";
    // The serial field holds the logged QSO's own serial, 00001, so the match is the QSO being
    // edited and not a second one.
    QTest::newRow("the QSO itself, taken back") << "HA1AA"
                                                << "00001"
                                                << "";
}

void TypingAidsTest::duplicate_warning() {
    QFETCH(QString, callsign);
    QFETCH(QString, log_serial);
    QFETCH(QString, shown);
    Fixture f;
    // Set before the callsign is typed, because the check made while typing compares against this
    // serial.
    f.log_serial->setText(log_serial);
    f.type(f.callsign, callsign);
    QCOMPARE(f.aids->duplicate_label()->text(), shown);
    // It follows the log: without the QSOs the warning goes.
    f.log.clear();
    f.aids->check_duplicate();
    QCOMPARE(f.aids->duplicate_label()->text(), QString());
}

void TypingAidsTest::duplicate_of_the_logged_fields_is_quiet_until_typed_into() {
    Fixture f;
    f.type(f.callsign, QStringLiteral("HA2BB"));
    f.log.add(line("13:00:00", "HA2BB", "JN97KR", "00003"));
    f.aids->quiet_duplicate_of_fields();
    // Without this step the test would prove little: at 00003 the logged line would be the QSO
    // itself and quiet anyway. At 00004 it is a different QSO with the same callsign, and only
    // quiet_duplicate_of_fields() holds the warning back.
    f.log_serial->setText(QStringLiteral("00004")); // the next serial, as after "Hozzáad"
    QCOMPARE(f.aids->duplicate_label()->text(), QString());
    f.aids->check_duplicate(); // a change of the log keeps it quiet as well
    QCOMPARE(f.aids->duplicate_label()->text(), QString());
    // Typed into, the callsign warns again.
    QTest::keyClick(f.callsign, Qt::Key_Backspace);
    // The callsign goes from HA2BB to HA2B and back, so the text ends unchanged. It is the typing
    // that lifts the quiet, not a different callsign.
    QTest::keyClicks(f.callsign, QStringLiteral("B"));
    QCOMPARE(f.aids->duplicate_label()->text(), QStringLiteral("DUPLA! 13:00 00003"));
}

// Squares are compared by the first four characters: JN97AA lies in the worked JN97 of JN97KR,
// while JN96 and JO40 are not in the log. When both are new, the square comes first, with two
// spaces between.
void TypingAidsTest::new_square_and_entity_data() {
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("shown");
    QTest::newRow("worked square and entity") << "HA2BB"
                                              << "JN97AA"
                                              << "";
    QTest::newRow("new square") << "HA2BB"
                                << "JN96AA"
                                << "ÚJ NÉGYZET";
    QTest::newRow("new entity") << "DL1AA"
                                << "JN97AA"
                                << "ÚJ DXCC";
    QTest::newRow("both") << "DL1AA"
                          << "JO40AA"
                          << "ÚJ NÉGYZET  ÚJ DXCC";
    QTest::newRow("invalid locator is never new") << "HA2BB"
                                                  << "JN9"
                                                  << "";
}

void TypingAidsTest::new_square_and_entity() {
    QFETCH(QString, callsign);
    QFETCH(QString, locator);
    QFETCH(QString, shown);
    Fixture f;
    f.type(f.callsign, callsign);
    f.type(f.locator, locator);
    QCOMPARE(f.aids->new_label()->text(), shown);
}

void TypingAidsTest::known_locator_goes_only_into_an_empty_locator() {
    Fixture f;
    int asked = 0;
    // Counts its calls, so the test can tell a lookup that was skipped from one whose answer was
    // ignored.
    f.aids->set_known_locators([&asked](const QString& callsign) -> std::optional<KnownLocatorHint> {
        ++asked;
        if (callsign == QStringLiteral("OK1KKK")) {
            return KnownLocatorHint{QStringLiteral("JO70AA"), QStringLiteral("ismert: JO70AA")};
        }
        return std::nullopt;
    });
    // The lookup hangs on the callsign losing focus, and focus moves reliably only in an active
    // window. The other tests send keys straight to the fields and need no shown form.
    f.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    const auto leave_callsign = [&f](const QString& typed) {
        // The callsign must hold the focus first, or moving to the serial field would not count as
        // leaving it.
        f.callsign->setFocus();
        f.type(f.callsign, typed);
        f.log_serial->setFocus();
    };

    leave_callsign(QStringLiteral("OK1KKK"));
    QCOMPARE(f.locator->text(), QStringLiteral("JO70AA"));
    // The filled-in locator is left selected, so the operator's next key replaces it.
    QCOMPARE(f.locator->selectedText(), QStringLiteral("JO70AA"));
    QCOMPARE(f.aids->known_label()->text(), QStringLiteral("ismert: JO70AA"));
    // Typing the locator takes the hint away; a typed locator is never replaced, nor asked for.
    f.type(f.locator, QStringLiteral("JO60"));
    QCOMPARE(f.aids->known_label()->text(), QString());
    const int asked_before = asked;
    leave_callsign(QStringLiteral("OK1KKK"));
    QCOMPARE(f.locator->text(), QStringLiteral("JO60"));
    // The count is unchanged, so the filled locator field stopped the lookup itself.
    QCOMPARE(asked, asked_before);
    // An unknown station leaves the empty locator empty.
    f.locator->clear();
    // The locator was cleared just before; with JO60 still there the lookup would be skipped and
    // the unknown station never tried.
    leave_callsign(QStringLiteral("DL1ABC"));
    QCOMPARE(f.locator->text(), QString());
    QCOMPARE(f.aids->known_label()->text(), QString());
}

void TypingAidsTest::rate_follows_the_clock() {
    Fixture f;
    f.aids->show_rate(QStringLiteral("2011-03-15/13:00:00"));
    // Both QSOs, 12:05 and 12:55, lie within the hour before 13:00, hence 2. The 6 is what one QSO
    // in ten minutes, the one at 12:55, comes to per hour.
    QCOMPARE(f.aids->rate_label()->text(), QStringLiteral("QSO/óra: 2   most: 6"));
    f.aids->show_rate(QStringLiteral("2011-03-15/14:00:00"));
    // By 14:00 even the later QSO is 65 minutes old, so both figures fall to 0, which is still
    // shown.
    QCOMPARE(f.aids->rate_label()->text(), QStringLiteral("QSO/óra: 0   most: 0"));
    // The unfilled time mask has to empty the label, not leave the previous figures standing.
    f.aids->show_rate(QStringLiteral("2011-03-15/__:__:__")); // not a time: nothing shown
    QCOMPARE(f.aids->rate_label()->text(), QString());
}

void TypingAidsTest::bearing_follows_the_locators() {
    Fixture f;
    f.locator->setText(QStringLiteral("IO91WM"));
    f.aids->show_bearing();
    // The direction runs from the own JN97MM to the typed IO91WM, in whole degrees: roughly
    // west-northwest.
    QCOMPARE(f.aids->bearing_field()->text(), QStringLiteral("295"));
    QCOMPARE(f.aids->bearing(), std::optional<int>(295));
    // An incomplete own locator has to remove the earlier 295 from both the value and the field.
    f.own_locator = "JN9";
    f.aids->show_bearing();
    QCOMPARE(f.aids->bearing(), std::nullopt);
    QCOMPARE(f.aids->bearing_field()->text(), QString());
    f.own_locator = "JN97MM";
    // Brings a bearing back first; otherwise the value would already be empty and clear_bearing()
    // would have nothing to prove.
    f.aids->show_bearing();
    f.aids->clear_bearing();
    QCOMPARE(f.aids->bearing(), std::nullopt);
}

// Supplies main() with a QApplication and runs the private slots in the order declared, each
// "_data" slot feeding the test of the same name.
QTEST_MAIN(TypingAidsTest)
#include "typing_aids_test.moc"
