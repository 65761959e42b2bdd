/*
 * Drives the data sheet panel through its own fields and buttons, with scripted dialogs in place
 * of real ones and a working tree on disk for the header files. A sheet goes into the panel by
 * set_data_sheet() or by a loaded file, and comes out by data_sheet() or by a saved file;
 * full_sheet() and kFullSheetFile are the same values in memory and as bytes, so either way can be
 * checked against the other. The band is kept outside the panel, which reads and writes it through
 * two callbacks. init() renews the panel, the dialogs and the band before each test, while the
 * folder tree is shared by all of them.
 */
#include <string>
#include <utility>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/datasheet/header_file.hpp"
#include "core/text/text.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/datasheet/data_sheet_panel.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/test_files.hpp"

using vardex::gui::DataSheetPanel;
using vardex::gui::from_core;
using vardex::gui::testing::read_bytes;
using vardex::gui::testing::ScriptedDialogs;
using vardex::gui::testing::WorkingTree;
using vardex::gui::testing::write_bytes;

namespace {

// What an empty date shows: underscores are the blanks of the input mask. Tests read it with
// displayText(), because text() of a masked QLineEdit leaves the blanks out.
QString unfilled_date() {
    return QStringLiteral("____-__-__");
}

// A data sheet with a value in every field: blanks at both ends, accented letters, dates.
vardex::DataSheet full_sheet() {
    // Each value carries its own index, so a value that lands in the wrong field is seen: field 3
    // becomes blank, 3, two accented letters, blank. The letters are single bytes, and F5 does not
    // occur in UTF-8, so text wrongly taken for UTF-8 would not survive. The blanks at the ends
    // show up any trimming.
    vardex::DataSheet sheet;
    for (std::size_t i = 0; i < vardex::kHeaderFileFields.size(); ++i) {
        vardex::kHeaderFileFields[i].of(sheet) = " " + std::to_string(i) + "\xF5\xDB ";
    }
    // Fields 1, 2 and 9 are overwritten: a date field takes only what fits its mask, and the band
    // gets a realistic value because it travels through the callbacks.
    sheet.tx_TDate_1 = "2011-03-15";
    sheet.tx_TDate_2 = "2011-03-16";
    sheet.tx_PBand = "432 MHZ";
    return sheet;
}

// full_sheet() as its header file: the first line, then one line per value, the values untouched.
const std::string kFullSheetFile = "Header records:\r\n"
                                   " 0\xF5\xDB \r\n"   // TName
                                   "2011-03-15\r\n"    // TDate_1
                                   "2011-03-16\r\n"    // TDate_2
                                   " 3\xF5\xDB \r\n"   // PCall
                                   " 4\xF5\xDB \r\n"   // PWWLo
                                   " 5\xF5\xDB \r\n"   // PExch
                                   " 6\xF5\xDB \r\n"   // PAdr1
                                   " 7\xF5\xDB \r\n"   // PAdr2
                                   " 8\xF5\xDB \r\n"   // PSect
                                   "432 MHZ\r\n"       // PBand
                                   " 10\xF5\xDB \r\n"  // PClub
                                   " 11\xF5\xDB \r\n"  // RName
                                   " 12\xF5\xDB \r\n"  // RCall
                                   " 13\xF5\xDB \r\n"  // RAdr1
                                   " 14\xF5\xDB \r\n"  // RAdr2
                                   " 15\xF5\xDB \r\n"  // RPoCo
                                   " 16\xF5\xDB \r\n"  // RCity
                                   " 17\xF5\xDB \r\n"  // RCoun
                                   " 18\xF5\xDB \r\n"  // RPhon
                                   " 19\xF5\xDB \r\n"  // RHBBS
                                   " 20\xF5\xDB \r\n"  // MOpe1
                                   " 21\xF5\xDB \r\n"  // MOpe2
                                   " 22\xF5\xDB \r\n"  // STXEq
                                   " 23\xF5\xDB \r\n"  // SPowe
                                   " 24\xF5\xDB \r\n"  // SRXEq
                                   " 25\xF5\xDB \r\n"  // SAnte
                                   " 26\xF5\xDB \r\n"  // SAntH_ground
                                   " 27\xF5\xDB \r\n"  // SAntH_see
                                   " 28\xF5\xDB \r\n"  // header_text[0]
                                   " 29\xF5\xDB \r\n"  // header_text[1]
                                   " 30\xF5\xDB \r\n"  // header_text[2]
                                   " 31\xF5\xDB \r\n"  // header_text[3]
                                   " 32\xF5\xDB \r\n"; // yl_freki_text

} // namespace

// The panel holds on to the dialogs and, through the callbacks, to this object. It is declared
// last so that it is destroyed first, while what it uses is still alive.
class DataSheetPanelTest : public QObject {
    Q_OBJECT

    WorkingTree tree;
    // The panel works with this very object, so answers queued after the panel was built still
    // reach it.
    ScriptedDialogs dialogs;
    // Stands for the band setting outside the panel. Setting or loading a sheet writes it, and
    // data_sheet() and a save take the band from it.
    QString band = QStringLiteral("145 MHZ");
    std::unique_ptr<DataSheetPanel> panel;

    // Gives null when no QLineEdit has that name, so tests that go through a table of names check
    // the pointer first.
    QLineEdit* edit(const char* name) const { return panel->findChild<QLineEdit*>(QString::fromUtf8(name)); }
    // The button's work is done by the time the click returns. File names and answers must be
    // queued before it, and results can be checked right after it.
    void click(const char* name) {
        QTest::mouseClick(panel->findChild<QPushButton*>(QString::fromUtf8(name)), Qt::LeftButton);
    }

private Q_SLOTS:
    // A question or a file request that no script answered fails the test that met it.
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }

    // Runs before each data row as well. The dialogs are assigned in place, not replaced by
    // another object, so references to them stay good.
    void init() {
        dialogs = ScriptedDialogs{};
        band = QStringLiteral("145 MHZ");
        // The first callback reads the band, the second writes it. Both capture this, so they see
        // the member as it is at the time of the call.
        panel = std::make_unique<DataSheetPanel>(
            dialogs, tree.paths,
            DataSheetPanel::BandAccess{[this] { return band; },
                                       [this](const QString& value) { band = value; }});
    }

    void panel_names_and_captions() {
        QCOMPARE(panel->objectName(), QStringLiteral("adat_keret"));
        QCOMPARE(panel->title(), QStringLiteral("Adatlap"));
        const QStringList frames = {QStringLiteral("Verseny"), QStringLiteral("Felelős kezelő"),
                                    QStringLiteral("Setup"), QStringLiteral("ADIF / YL-OM")};
        // The titles are gathered first and compared as one list, so a failure shows which frame
        // carries which caption.
        QStringList titles;
        for (const QString& name :
             {QStringLiteral("data_contest_keret"), QStringLiteral("data_responsible_keret"),
              QStringLiteral("data_setup_keret"), QStringLiteral("data_adif_keret")}) {
            titles << panel->findChild<QGroupBox*>(name)->title();
        }
        QCOMPARE(titles, frames);
        QCOMPARE(panel->findChild<QPushButton*>(QStringLiteral("data_save_cmd"))->text(),
                 QStringLiteral("Adatlap_mentés"));
        QCOMPARE(panel->findChild<QPushButton*>(QStringLiteral("data_load_cmd"))->text(),
                 QStringLiteral("Adatlap beolvasás"));
    }

    // The row name is the object name of the field and is used to find it. key is both the text of
    // the label and, with "_label" added, its object name; an empty key means that no label is
    // checked for that row.
    void field_labels_tips_and_limits_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("limit");
        // The length limit QLineEdit has by default, so these fields were given none of their own.
        const int none = 32767;
        QTest::newRow("tx_TName") << "TName"
                                  << "Contest name" << 75;
        QTest::newRow("tx_PCall") << "PCall"
                                  << "Callsign used" << 17;
        QTest::newRow("tx_PWWLo") << "PWWLo"
                                  << "WWL used" << 8;
        QTest::newRow("tx_PExch") << "PExch"
                                  << "Exchange used" << 6;
        QTest::newRow("tx_PAdr1") << "PAdr1"
                                  << "Address line 1 from where the contest took place" << 75;
        QTest::newRow("tx_PAdr2") << "PAdr2"
                                  << "Address line 2 from where the contest took place" << 75;
        QTest::newRow("tx_PSect") << "PSect"
                                  << "Section in which station participates" << none;
        QTest::newRow("tx_PClub") << "PClub"
                                  << "Club station where the points can be accumulated" << none;
        QTest::newRow("tx_RName") << "RName"
                                  << "Name of responsible operator:" << 75;
        QTest::newRow("tx_RCall") << "RCall"
                                  << "Callsign of responsible operator" << none;
        QTest::newRow("tx_RAdr1") << "RAdr1"
                                  << "Address line 1 of responsible operator" << 75;
        // Tips are compared exactly, and this one ends in a blank.
        QTest::newRow("tx_RAdr2") << "RAdr2"
                                  << "Address line2 of responsible operator " << 75;
        QTest::newRow("tx_RPoCo") << "RPoCo"
                                  << "Postal code of responsible operator" << none;
        QTest::newRow("tx_RCity") << "RCity"
                                  << "City of responsible operator" << 75;
        QTest::newRow("tx_RCoun") << "RCoun"
                                  << "Country of responsible operator" << 75;
        QTest::newRow("tx_RPhon") << "RPhon"
                                  << "Phone number of responsible operator" << 75;
        QTest::newRow("tx_RHBBS") << "RHBBS"
                                  << "Home BBS of responsible operator" << 75;
        QTest::newRow("tx_MOpe1") << "MOpe1"
                                  << "Multi operator line 1" << 75;
        QTest::newRow("tx_MOpe2") << "MOpe2"
                                  << "Multi operator line 2" << 75;
        QTest::newRow("tx_STXEq") << "STXEq"
                                  << "Tx equipment" << none;
        QTest::newRow("tx_SPowe") << "SPowe"
                                  << "Tx power" << none;
        QTest::newRow("tx_SRXEq") << "SRXEq"
                                  << "Rx equipment" << none;
        QTest::newRow("tx_SAnte") << "SAnte"
                                  << "Antenna" << none;
        // One SAntH label serves both height fields, so only the first of the pair names it. The
        // two dates share TDate in the same way.
        QTest::newRow("tx_SAntH_ground") << "SAntH"
                                         << "Antenna height above ground level" << none;
        QTest::newRow("tx_SAntH_see") << ""
                                      << "Antenna height above see level" << none;
        // The limit of 10 is the length of the mask, with four digits, two, two and the two dashes
        // between them.
        QTest::newRow("tx_TDate_1") << "TDate"
                                    << "Beginning date of contest" << 10;
        QTest::newRow("tx_TDate_2") << ""
                                    << "Ending date of contest" << 10;
        QTest::newRow("header_text_0") << ""
                                       << "" << 120;
        QTest::newRow("header_text_1") << ""
                                       << "" << 50;
        QTest::newRow("header_text_3") << ""
                                       << "" << 50;
        QTest::newRow("yl_freki_text") << ""
                                       << "" << 50;
    }

    void field_labels_tips_and_limits() {
        QFETCH(QString, key);
        QFETCH(QString, tip);
        QFETCH(int, limit);
        // The tag is the object name given to newRow(), so a misspelt row fails at the null check
        // instead of testing another field.
        QLineEdit* field = edit(QTest::currentDataTag());
        QVERIFY(field != nullptr);
        QCOMPARE(field->toolTip(), tip);
        QCOMPARE(field->maxLength(), limit);
        if (!key.isEmpty()) {
            auto* label = panel->findChild<QLabel*>(key + QStringLiteral("_label"));
            QVERIFY(label != nullptr);
            QCOMPARE(label->text(), key);
        }
    }

    void typing_stops_at_the_limit_and_dates_follow_the_mask() {
        // Eight keys into a field limited to 6: G and H are dropped.
        QTest::keyClicks(edit("tx_PExch"), QStringLiteral("ABCDEFGH"));
        QCOMPARE(edit("tx_PExch")->text(), QStringLiteral("ABCDEF"));
        QCOMPARE(edit("tx_TDate_1")->displayText(), unfilled_date());
        edit("tx_TDate_1")->setFocus();
        // With a mask, typing fills the places from the cursor on, so it is set to the start
        // first. The dashes come from the mask and are not typed, and the x is refused because
        // only digits fit: 2011x0315 still gives 2011-03-15.
        edit("tx_TDate_1")->home(false);
        QTest::keyClicks(edit("tx_TDate_1"), QStringLiteral("2011x0315"));
        QCOMPARE(edit("tx_TDate_1")->displayText(), QStringLiteral("2011-03-15"));
        QTest::keyClicks(edit("tx_TDate_2"), QStringLiteral("2011"));
        // A date typed halfway is kept with its underscores, so the value always has the full ten
        // characters.
        QCOMPARE(vardex::gui::from_core(panel->data_sheet().tx_TDate_2), QStringLiteral("2011-__-__"));
    }

    void pasted_line_breaks_become_blanks() {
        // insert() puts the text in at the cursor, as a paste does. CR and LF each become one
        // blank, hence two between the words. A break left in the value would take up an extra
        // line in the header file and push every later value into the wrong field.
        edit("tx_TName")->insert(QStringLiteral("Tavaszi\r\nverseny"));
        QCOMPARE(edit("tx_TName")->text(), QStringLiteral("Tavaszi  verseny"));
    }

    void opening_puts_the_own_callsign_and_locator_back() {
        panel->set_data_sheet(full_sheet());
        // Only the callsign and the locator are taken from the own station; they replace values 3
        // and 4 of full_sheet(), and everything else has to stay, the band included.
        vardex::OwnStation own;
        own.hivojel_text = "HA5XYZ";
        own.QRA_text = "JN97KR";
        panel->open_from(own);
        vardex::DataSheet expected = full_sheet();
        expected.tx_PCall = "HA5XYZ";
        expected.tx_PWWLo = "JN97KR";
        QCOMPARE(panel->data_sheet(), expected);
    }

    void save_then_load_restores_every_value() {
        panel->set_data_sheet(full_sheet());
        // init() set 145 MHZ, so this shows that setting a sheet hands its band to the callback.
        QCOMPARE(band, QStringLiteral("432 MHZ"));
        const QString file = tree.in(tree.paths.adatok_dir, "contest.hdr");
        dialogs.files.enqueue(file);
        click("data_save_cmd");

        QCOMPARE(dialogs.file_requests.size(), 1);
        const auto& request = dialogs.file_requests.front();
        QCOMPARE(request.start_directory, vardex::gui::from_path(tree.paths.adatok_dir));
        QCOMPARE(request.extension, QStringLiteral("hdr"));
        // The save asks with mode 2 and the load further down with mode 1.
        QCOMPARE(request.mode, 2);
        // The data sheet's save beeps before its message.
        QCOMPARE(dialogs.told(), QStringList({QStringLiteral("beep"), QStringLiteral("message:Elmentve!")}));
        // Compared byte by byte, so the CRLF ends, the blanks around the values and the
        // single-byte letters must all reach the disk unchanged.
        QCOMPARE(read_bytes(file), kFullSheetFile);

        // Sheet and band are emptied and the dialogs reset, so what is found after the load can
        // come only from the file, and front() is the load's request.
        panel->set_data_sheet(vardex::DataSheet{});
        band.clear();
        dialogs.reset();
        dialogs.files.enqueue(file);
        click("data_load_cmd");
        QCOMPARE(dialogs.file_requests.front().mode, 1);
        QCOMPARE(dialogs.file_requests.front().extension, QStringLiteral("hdr"));
        // A load that succeeds is silent: no beep and no message, unlike the save.
        QVERIFY(dialogs.told().isEmpty());
        QCOMPARE(panel->data_sheet(), full_sheet());
        QCOMPARE(band, QStringLiteral("432 MHZ"));
    }

    // A round trip would also pass if saving and loading mixed up two fields in the same way. Here
    // the file is a fixed text and each line is looked up in the widget that should show it, so
    // such a swap is caught.
    void loaded_lines_land_in_their_own_fields() {
        const QString file = tree.in(tree.paths.adatok_dir, "distinct.hdr");
        write_bytes(file, kFullSheetFile);
        dialogs.files.enqueue(file);
        click("data_load_cmd");
        QVERIFY(dialogs.told().isEmpty());
        // Every line of the file but the band, by the field that shows it.
        const std::vector<std::pair<const char*, std::string>> expected = {
            {"tx_TName", " 0\xF5\xDB "},       {"tx_TDate_1", "2011-03-15"},
            {"tx_TDate_2", "2011-03-16"},      {"tx_PCall", " 3\xF5\xDB "},
            {"tx_PWWLo", " 4\xF5\xDB "},       {"tx_PExch", " 5\xF5\xDB "},
            {"tx_PAdr1", " 6\xF5\xDB "},       {"tx_PAdr2", " 7\xF5\xDB "},
            {"tx_PSect", " 8\xF5\xDB "},       {"tx_PClub", " 10\xF5\xDB "},
            {"tx_RName", " 11\xF5\xDB "},      {"tx_RCall", " 12\xF5\xDB "},
            {"tx_RAdr1", " 13\xF5\xDB "},      {"tx_RAdr2", " 14\xF5\xDB "},
            {"tx_RPoCo", " 15\xF5\xDB "},      {"tx_RCity", " 16\xF5\xDB "},
            {"tx_RCoun", " 17\xF5\xDB "},      {"tx_RPhon", " 18\xF5\xDB "},
            {"tx_RHBBS", " 19\xF5\xDB "},      {"tx_MOpe1", " 20\xF5\xDB "},
            {"tx_MOpe2", " 21\xF5\xDB "},      {"tx_STXEq", " 22\xF5\xDB "},
            {"tx_SPowe", " 23\xF5\xDB "},      {"tx_SRXEq", " 24\xF5\xDB "},
            {"tx_SAnte", " 25\xF5\xDB "},      {"tx_SAntH_ground", " 26\xF5\xDB "},
            {"tx_SAntH_see", " 27\xF5\xDB "},  {"header_text_0", " 28\xF5\xDB "},
            {"header_text_1", " 29\xF5\xDB "}, {"header_text_2", " 30\xF5\xDB "},
            {"header_text_3", " 31\xF5\xDB "}, {"yl_freki_text", " 32\xF5\xDB "},
        };
        // The expected bytes are turned into a QString by from_core() before the comparison.
        // displayText() is used so that masked date fields and plain ones can be read alike.
        for (const auto& [name, line] : expected) {
            QLineEdit* field = edit(name);
            QVERIFY2(field != nullptr, name);
            QVERIFY2(
                field->displayText() == from_core(line),
                qPrintable(
                    QStringLiteral("%1 shows \"%2\"").arg(QString::fromUtf8(name), field->displayText())));
        }
        // The tenth value of the file has no line edit in the table above; it arrives through the
        // callback.
        QCOMPARE(band, QStringLiteral("432 MHZ"));
    }

    void empty_sheet_saves_the_unfilled_dates() {
        // init() left 145 MHZ in the band, which would otherwise be saved as the tenth value.
        band.clear();
        const QString file = tree.in(tree.paths.adatok_dir, "empty.hdr");
        dialogs.files.enqueue(file);
        click("data_save_cmd");
        // An empty contest name and the two dates are the first 3 of the 33 values; the loop adds
        // the other 30 as empty lines. Empty fields keep their line, since a value is known only
        // by its place in the file.
        std::string expected = "Header records:\r\n\r\n____-__-__\r\n____-__-__\r\n";
        for (int i = 0; i < 30; ++i) {
            expected += "\r\n";
        }
        QCOMPARE(read_bytes(file), expected);
    }

    void cancelled_dialog_changes_nothing() {
        panel->set_data_sheet(full_sheet());
        const QDir folder(vardex::gui::from_path(tree.paths.adatok_dir));
        // The tree is shared by the tests, so the folder may already hold files and is compared
        // with its own earlier listing. Hidden files are included to catch a temporary file left
        // behind.
        const QStringList files_before = folder.entryList(QDir::Files | QDir::Hidden);
        // An empty name is what a cancelled dialog returns; one is queued for the save and one for
        // the load.
        dialogs.files << QString() << QString();
        click("data_save_cmd");
        click("data_load_cmd");
        // The two requests are the only events, so a cancelled dialog neither beeps nor shows a
        // message.
        QCOMPARE(dialogs.events, QStringList({QStringLiteral("file:2"), QStringLiteral("file:1")}));
        QCOMPARE(panel->data_sheet(), full_sheet());
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), files_before);
    }

    void refused_header_files_change_nothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        std::string values;
        // 33 values, as many as a good file has, so the first two rows can be refused only for
        // their first line. The third row has the right first line but 2 values instead of 33.
        for (int i = 0; i < 33; ++i) {
            values += "X\r\n";
        }
        QTest::newRow("first line without the colon")
            << QByteArray::fromStdString("Header records\r\n" + values);
        QTest::newRow("first line in other case")
            << QByteArray::fromStdString("header records:\r\n" + values);
        QTest::newRow("too few lines") << QByteArray("Header records:\r\nX\r\nX\r\n");
        QTest::newRow("empty file") << QByteArray();
    }

    void refused_header_files_change_nothing() {
        QFETCH(QByteArray, bytes);
        // The panel is filled beforehand so that a load which stored some values before it noticed
        // the error would leave an X somewhere and fail the comparison.
        panel->set_data_sheet(full_sheet());
        const QString file = tree.in(tree.paths.adatok_dir, "wrong.hdr");
        write_bytes(file, bytes.toStdString());
        dialogs.files.enqueue(file);
        click("data_load_cmd");
        QCOMPARE(dialogs.told(),
                 QStringList({QStringLiteral("beep"), QStringLiteral("message:Wrong format!")}));
        QCOMPARE(panel->data_sheet(), full_sheet());
        // The band lies outside the sheet, so it is checked for itself: a refused file must not
        // reach the callback either.
        QCOMPARE(band, QStringLiteral("432 MHZ"));
    }

    void failed_save_and_read_say_which_file_and_why() {
        panel->set_data_sheet(full_sheet());
        const QString missing = tree.in(tree.paths.adatok_dir / "no such folder", "x.hdr");
        // The same path serves both clicks: its folder does not exist, so the save cannot create
        // the file and the load cannot open it.
        dialogs.files << missing << missing;
        click("data_save_cmd");
        click("data_load_cmd");
        const QStringList told = dialogs.told();
        // A beep and a message for each failure, in that order: entries 0 and 1 are from the save,
        // 2 and 3 from the load. Only the start of the message and the path are checked, as the
        // reason may be worded differently from system to system.
        QCOMPARE(told.size(), 4);
        QCOMPARE(told[0], QStringLiteral("beep"));
        QVERIFY2(told[1].startsWith(QStringLiteral("message:Mentés sikertelen!")) &&
                     told[1].contains(missing),
                 qPrintable(told[1]));
        QCOMPARE(told[2], QStringLiteral("beep"));
        QVERIFY2(told[3].startsWith(QStringLiteral("message:Beolvasás sikertelen!")) &&
                     told[3].contains(missing),
                 qPrintable(told[3]));
        QCOMPARE(panel->data_sheet(), full_sheet());
    }

    void failed_save_leaves_the_old_file() {
        // A folder standing where the file should go cannot be replaced by the save.
        const QString target = tree.in(tree.paths.adatok_dir, "taken.hdr");
        // mkpath makes a folder with the name of the header file.
        QVERIFY(QDir().mkpath(target));
        dialogs.files.enqueue(target);
        click("data_save_cmd");
        // What the failure message says is left open here; the test asks only that success is not
        // reported and that the folder is still there.
        QVERIFY(!dialogs.told().contains(QStringLiteral("message:Elmentve!")));
        QVERIFY(QFileInfo(target).isDir());
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output is included below it, where
// the class is already known.
QTEST_MAIN(DataSheetPanelTest)
#include "data_sheet_panel_test.moc"
