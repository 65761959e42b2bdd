/*
 * Tests the panel that turns the contest log into results and an EDI report, by pressing its real
 * buttons and reading its widgets. Before each test a fresh panel is built over the log, DXCC
 * table, data sheet and total score held in the test class, which the panel reads through
 * callbacks, so a test can change them and press again. Calculation fills the result fields and
 * lists, the report is composed from them, and both can be saved to files. File names and Yes/No
 * answers are queued before the press that needs them, and the recorded dialog events are then
 * compared in order.
 */
#include <iterator>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/edi/ascii_form.hpp"
#include "core/edi/edi_check.hpp"
#include "core/log/log_line.hpp"
#include "core/text/text.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/edi/edi_panel.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/test_files.hpp"

using namespace Qt::StringLiterals;
using vardex::gui::EdiPanel;
using vardex::gui::from_core;
using vardex::gui::from_path;
using vardex::gui::testing::read_bytes;
using vardex::gui::testing::ScriptedDialogs;
using vardex::gui::testing::WorkingTree;
using vardex::gui::testing::write_bytes;

namespace {

// A QSO line as the log panel composes it.
std::string qso(const char* time, const char* call, const char* locator, const char* distance, int serial) {
    // Reports and the received serial are the same in every line, so only the five arguments can
    // make two QSOs differ in a result.
    vardex::QsoEntry entry;
    entry.log_ido = time;
    entry.kapott_hivojel_text = call;
    entry.kapott_riport_text = "59";
    entry.kapott_sorszam_text = "1";
    entry.kapott_QRA_text = locator;
    // Five dots stand in the exchange field of a QSO that brought none. Tests that need an
    // exchange append it to the finished line.
    entry.kapott_sex_combo = ".....";
    entry.kuldott_riport_text = "59";
    entry.kuldott_sorszam_text = std::to_string(serial);
    entry.mod_combo = "SSB";
    entry.tavolsag_text = distance;
    // The points equal the distance, so the expected sums can be added up from the distances: 500
    // + 800 + 800 = 2100.
    entry.pontszam_text = distance;
    // The log serial is padded to five digits, 4 becoming "00004", and the repeat message names a
    // QSO in that form.
    entry.log_sorszam_text = vardex::zero_padded(serial, 5);
    return vardex::log_sor_osszeallitas(entry).line;
}

vardex::ContestLog three_qsos() {
    // The three are chosen to overlap: the first and third share the square JN97, the second and
    // third the prefix F, and the last two tie at 800 km. So there are three QSOs but two squares
    // and two entities, and the tie shows which QSO is taken as the best DX.
    vardex::ContestLog log;
    log.add(qso("2011-03-15/12:00:00", "DL1AA", "JN97KR", "500", 1));
    log.add(qso("2011-03-15/12:10:00", "F5AB", "JN86XX", "800", 2));
    log.add(qso("2011-03-15/12:20:00", "F6CD", "JN97AB", "800", 3));
    return log;
}

vardex::DxccTable two_entities() {
    // Only F and DL are known. A callsign of another country, such as OK1AB, is therefore an
    // unknown entity in these tests.
    return vardex::parse_dxcc_list("227,F,France,EU,,,\r\n230,DL,Germany,EU,,,\r\n").table;
}

// Every result field with a value of its own, blanks and accented letters included.
vardex::ResultSheet own_results() {
    vardex::ResultSheet sheet;
    for (std::size_t i = 0; i < vardex::kResultFileFields.size(); ++i) {
        // of() gives access to the field of the sheet that belongs to this place in the file. A
        // number in each value shows up swapped fields, the outer blanks show up trimming, and
        // \xF5 is one byte of the program's own encoding, shown as "ő" in the widgets.
        vardex::kResultFileFields[i].of(sheet) = " r" + std::to_string(i) + " \xF5 ";
    }
    return sheet;
}

// own_results() as its result file: the first line, one line per value, the values untouched, "End".
const std::string kOwnResultsFile = "EDI data:\r\n"
                                    " r0 \xF5 \r\n"  // CQSOs
                                    " r1 \xF5 \r\n"  // CQSOMul
                                    " r2 \xF5 \r\n"  // CQSOP
                                    " r3 \xF5 \r\n"  // CWWLs
                                    " r4 \xF5 \r\n"  // CWWLBo
                                    " r5 \xF5 \r\n"  // CWWLMul
                                    " r6 \xF5 \r\n"  // CWWLB
                                    " r7 \xF5 \r\n"  // CExcs
                                    " r8 \xF5 \r\n"  // CExcsBo
                                    " r9 \xF5 \r\n"  // CExcsMul
                                    " r10 \xF5 \r\n" // CExcB
                                    " r11 \xF5 \r\n" // CDXCs
                                    " r12 \xF5 \r\n" // CDXCBo
                                    " r13 \xF5 \r\n" // CDXCMul
                                    " r14 \xF5 \r\n" // CDXCB
                                    " r15 \xF5 \r\n" // CToSc
                                    " r16 \xF5 \r\n" // CODXC
                                    " r17 \xF5 \r\n" // CODXWWL
                                    " r18 \xF5 \r\n" // CODXDis
                                    " r19 \xF5 \r\n" // QSORecords
                                    " r20 \xF5 \r\n" // Remark
                                    "End\r\n";

// The result fields erased: the four multipliers 1, the remark empty, every other field 0.
const vardex::ResultSheet kErased{.tx_CQSOs = "0",
                                  .tx_CQSOMul = "1",
                                  .tx_CQSOP = "0",
                                  .tx_CWWLs = "0",
                                  .tx_CWWLBo = "0",
                                  .tx_CWWLMul = "1",
                                  .tx_CWWLB = "0",
                                  .tx_CExcs = "0",
                                  .tx_CExcsBo = "0",
                                  .tx_CExcsMul = "1",
                                  .tx_CExcB = "0",
                                  .tx_CDXCs = "0",
                                  .tx_CDXCBo = "0",
                                  .tx_CDXCMul = "1",
                                  .tx_CDXCB = "0",
                                  .tx_CToSc = "0",
                                  .tx_CODXC = "0",
                                  .tx_CODXWWL = "0",
                                  .tx_CODXDis = "0",
                                  .tx_QSORecords = "0",
                                  .tx_Remark = ""};

// The report of the three QSOs once calculated, with the remark " Köszönöm ".
const std::string kReport = "[REG1TEST;1]\r\n"
                            "TName=\r\n"
                            "TDate=20110315;20110316\r\n"
                            "PCall=HA5XYZ\r\n"
                            "PWWLo=JN97KR\r\n"
                            "PExch=\r\n"
                            "PAdr1=\r\n"
                            "PAdr2=\r\n"
                            "PSect=\r\n"
                            "PBand=\r\n"
                            "PClub=\r\n"
                            "RName=\r\n"
                            "RCall=\r\n"
                            "RAdr1=\r\n"
                            "RAdr2=\r\n"
                            "RPoCo=\r\n"
                            "RCity=\r\n"
                            "RCoun=\r\n"
                            "RPhon=\r\n"
                            "RHBBS=\r\n"
                            "MOpe1=\r\n"
                            "MOpe2=\r\n"
                            "STXEq=\r\n"
                            "SPowe=\r\n"
                            "SRXEq=\r\n"
                            "SAnte=\r\n"
                            "SAntH=;\r\n"
                            "CQSOs=3;1\r\n"
                            "CQSOP=2100\r\n"
                            "CWWLs=2;0;1\r\n"
                            "CWWLB=0\r\n"
                            "CExcs=0;0;1\r\n"
                            "CExcB=0\r\n"
                            "CDXCs=2;0;1\r\n"
                            "CDXCB=0\r\n"
                            "CToSc=2100\r\n"
                            "CODXC=F5AB;JN86XX;800\r\n"
                            "[Remarks]\r\n"
                            " K\xF6sz\xF6n\xF6m \r\n"
                            "[QSORecords;3]\r\n"
                            "110315;1200;DL1AA;1;59;0001;59;0001;;JN97KR;500;;N;N;\r\n"
                            "110315;1210;F5AB;1;59;0002;59;0001;;JN86XX;800;;N;N;\r\n"
                            "110315;1220;F6CD;1;59;0003;59;0001;;JN97AB;800;;;;\r\n"
                            "[END;generated with <Vardex by Korlin>]\r\n";

// The texts of the entries in their order, for comparing a whole list at once.
QStringList entries(const QComboBox* combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) {
        list << combo->itemText(i);
    }
    return list;
}

// The text with its first `from` put right as `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        // A missing piece is a mistake in the test's own data, so the run is ended at once. Going
        // on would call replace with npos, which throws.
        qFatal("no %s in the text", from.c_str());
    }
    return text.replace(at, from.size(), to);
}

// kReport with a band and its remark in ASCII: a report the check passes.
std::string clean_report() {
    // These two replacements remove the two findings kReport has, the empty band and the accented
    // remark. Tests that want findings damage this text again, so that they know exactly which
    // ones to expect.
    return replaced(replaced(kReport, "PBand=\r\n", "PBand=432 MHz\r\n"), " K\xF6sz\xF6n\xF6m ",
                    " Koszonom ");
}

// %1 takes the number of findings; listed() and the list test fill it in.
const QString kFindingsLead = QStringLiteral("A jegyzőkönyv ellenőrzése %1 hibát talált:");
const QString kSaveAnyway = QStringLiteral("Menti így is?");

// An empty report's findings: the first line, each of the 36 keys, the records and the end missing.
constexpr int kEmptyFindings = 39;

// The event of the findings list with its count.
QString listed(int findings) {
    return QStringLiteral("list:") + kFindingsLead.arg(findings);
}

// What a successful save tells, in this order. Tests with findings put the list event before it.
QStringList saved_then_told() {
    return {QStringLiteral("beep"), QStringLiteral("message:Elmentve!")};
}

} // namespace

// The members below outlive a single test, as Qt Test runs all functions on one object. init()
// therefore sets each of them again, and no test may rely on what an earlier one left.
class EdiPanelTest : public QObject {
    Q_OBJECT

    WorkingTree tree;
    ScriptedDialogs dialogs;
    vardex::ContestLog log;
    vardex::DxccTable dxcc;
    vardex::DataSheet data_sheet;
    QString total_score;
    // The log positions the panel asked to have selected, counted from 0, in the order of the
    // requests.
    std::vector<std::size_t> selected_lines;
    // Declared last and so destroyed first: its callbacks hold this object and read the members
    // above.
    std::unique_ptr<EdiPanel> panel;

    // Finds a widget by its object name and type. A wrong name ends the run with that name, where
    // a null pointer would crash further on.
    template <typename T> T* child(const char* name) const {
        T* widget = panel->findChild<T*>(QString::fromUtf8(name));
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    // Looked up as QAbstractButton, so the same call serves push buttons, option buttons and the
    // check box.
    void click(const char* name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    QString field(const char* name) const { return child<QLineEdit>(name)->text(); }
    // isVisible() is true only if the parents are visible as well, which is why init() shows the
    // panel.
    bool showing(const char* name) const { return child<QWidget>(name)->isVisible(); }
    // Reads the rows through the view's model, so rows scrolled out of sight are included.
    QStringList qso_lista() const {
        const QAbstractItemModel* model = child<QListView>("qso_lista")->model();
        QStringList rows;
        for (int i = 0; i < model->rowCount(); ++i) {
            rows << model->index(i, 0).data().toString();
        }
        return rows;
    }
    // toPlainText() separates lines with "\n", while the files and the core use "\r\n".
    // Comparisons must convert one to the other.
    QString riport_text() const { return child<QPlainTextEdit>("edi_riport_text")->toPlainText(); }
    // Gives an empty name when nothing has the focus, so a lost focus appears as a difference in a
    // list and not as a crash.
    static QString focus_name() {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

private Q_SLOTS:
    // A question or a file request that no script answered fails the test that met it.
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }

    void init() {
        // Assigned in place: the object keeps its address, and recorded events and queued answers
        // start empty.
        dialogs = ScriptedDialogs{};
        log = three_qsos();
        dxcc = two_entities();
        data_sheet = vardex::DataSheet{};
        data_sheet.tx_TDate_1 = "2011-03-15";
        data_sheet.tx_TDate_2 = "2011-03-16";
        data_sheet.tx_PCall = "HA5XYZ";
        data_sheet.tx_PWWLo = "JN97KR";
        // The sum of the three QSOs as the log's total field shows it, zeros in front. Tests that
        // change the log without changing this can tell which of the two a result comes from.
        total_score = QStringLiteral("002100");
        selected_lines.clear();
        vardex::gui::EdiPanelSources sources;
        // The return type is spelled out because a lambda without it would return the log by
        // value, and the reference handed on would then refer to a temporary. The DXCC table below
        // needs the same.
        sources.contest_log = [this]() -> const vardex::ContestLog& { return log; };
        sources.total_score_text = [this] { return total_score; };
        sources.data_sheet = [this] { return data_sheet; };
        sources.dxcc_table = [this]() -> const vardex::DxccTable& { return dxcc; };
        sources.select_log_line = [this](std::size_t position) { selected_lines.push_back(position); };
        panel = std::make_unique<EdiPanel>(dialogs, tree.paths, sources);
        panel->resize(1200, 700);
        panel->show();
        // A failure here in init() makes Qt Test skip the test function itself.
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        // The DXCC list is filled by this call, so each test starts with the two entities listed.
        panel->edi_dxcc_lista_toltes();
    }

    void first_shows_erased_results_and_an_empty_report() {
        QCOMPARE(panel->objectName(), QStringLiteral("riport_keret"));
        QCOMPARE(panel->title(), QStringLiteral("EDIF készitése"));
        // The fields start with the values of an erased sheet, multipliers at 1, and not as empty
        // texts.
        QCOMPARE(panel->result_sheet(), kErased);
        QVERIFY(showing("edi_result_keret"));
        QVERIFY(!showing("edi_riport_keret"));
        QVERIFY(child<QRadioButton>("edi_valaszto_0")->isChecked());
        QVERIFY(riport_text().isEmpty());
        QVERIFY(!showing("dxcc_lista"));
        QCOMPARE(child<QLabel>("CQSOs_label")->text(), QStringLiteral("CQSOs"));
        QCOMPARE(child<QLabel>("Remark_label")->text(), QStringLiteral("Remark:"));
        // Two blanks after WWL belong to the tip as it is shown.
        QCOMPARE(child<QLineEdit>("tx_CODXWWL")->toolTip(), QStringLiteral("WWL  of best DX contact"));
        QVERIFY(!child<QComboBox>("edi_wwl_combo")->isEditable());
    }

    void result_field_labels_and_tips_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // Each row is named after the object name of its field; the test takes it back from the
        // row's tag and needs no column for it.
        const auto add = [](const char* name, const char* caption, const char* tip, int row, int column) {
            QTest::newRow(name) << QString::fromUtf8(caption) << QString::fromUtf8(tip) << row << column;
        };
        add("tx_CQSOs", "CQSOs", "Calimed number of valid QSO's", 0, 1);
        add("tx_CQSOMul", "CQSOMul", "Band multiplier", 0, 3);
        add("tx_CQSOP", "CQSOP", "Calimed number if QSO-points", 0, 5);
        add("tx_CWWLs", "CWWLs", "Valid number of WWL's", 1, 1);
        add("tx_CWWLBo", "CWWLBo", "Bonus per each new WWL", 1, 3);
        add("tx_CWWLMul", "CWWLMul", "WWL multiplier", 1, 5);
        add("tx_CWWLB", "CWWLB", "Claimed number of WWL bonus points", 1, 7);
        add("tx_CExcs", "CExcs", "Claimed number of Exchanges", 2, 1);
        add("tx_CExcsBo", "CExcsBo", "Bonus per each new Exchange", 2, 3);
        add("tx_CExcsMul", "CExcsMul", "Exchange multiplier", 2, 5);
        add("tx_CExcB", "CExcB", "Claimed number of Exchange bonus points", 2, 7);
        add("tx_CDXCs", "CDXCs", "Number of DXCC's", 3, 1);
        add("tx_CDXCBo", "CDXCBo", "Bonus per each new DXCC", 3, 3);
        add("tx_CDXCMul", "CDXCMul", "DXCC multiplier", 3, 5);
        add("tx_CDXCB", "CDXCB", "Claimed number DXCC bonus", 3, 7);
        add("tx_CToSc", "CToSc", "Claimed total score", 4, 1);
        add("tx_CODXC", "CODXC", "Callsign of best DX contact", 5, 1);
        add("tx_CODXWWL", "CODXWWL", "WWL  of best DX contact", 5, 3);
        add("tx_CODXDis", "CODXDis", "Distance  of best DX contact", 5, 5);
        add("tx_QSORecords", "QSORecords", "", 6, 1);
        add("tx_Remark", "Remark:", "Remark", 6, 3);
    }

    // Each result field keeps its name, tip and place, with its key label just before it.
    void result_field_labels_and_tips() {
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(int, row);
        QFETCH(int, column);
        auto* edit = child<QLineEdit>(QTest::currentDataTag());
        QCOMPARE(edit->toolTip(), tip);
        QString key = caption;
        // The caption "Remark:" has a colon that the label's object name, Remark_label, lacks. For
        // the other captions this changes nothing.
        key.remove(u':');
        auto* label = child<QLabel>(qPrintable(key + u"_label"_s));
        QCOMPARE(label->text(), caption);
        // The label must also be the field's buddy, which ties the two together beyond standing
        // side by side.
        QCOMPARE(label->buddy(), edit);
        auto* grid = qobject_cast<QGridLayout*>(child<QWidget>("edi_result_keret")->layout());
        QVERIFY(grid != nullptr);
        int at_row = -1;
        int at_column = -1;
        int row_span = 0;
        int column_span = 0;
        grid->getItemPosition(grid->indexOf(edit), &at_row, &at_column, &row_span, &column_span);
        // Column and row are put into one point, column as x, so that a failure prints both. The
        // label is then looked for one column to the left in the same row.
        QCOMPARE(QPoint(at_column, at_row), QPoint(column, row));
        grid->getItemPosition(grid->indexOf(label), &at_row, &at_column, &row_span, &column_span);
        QCOMPARE(QPoint(at_column, at_row), QPoint(column - 1, row));
    }

    void option_buttons_show_one_sub_panel_at_the_same_place() {
        // Remembered while the result panel is showing, to be compared with the place of the
        // report panel that takes over.
        const QRect place = child<QWidget>("edi_result_keret")->geometry();
        click("edi_valaszto_1");
        QVERIFY(showing("edi_riport_keret"));
        QVERIFY(!showing("edi_result_keret"));
        QCOMPARE(child<QWidget>("edi_riport_keret")->geometry(), place);
        click("edi_valaszto_0");
        QVERIFY(showing("edi_result_keret"));
        QVERIFY(!showing("edi_riport_keret"));
        // There is no option with index 2: such a call hides both panels and leaves neither in
        // view.
        panel->edi_valaszto_Click(2);
        QVERIFY(!showing("edi_result_keret"));
        QVERIFY(!showing("edi_riport_keret"));
    }

    void dxcc_lista_is_refilled_at_each_opening() {
        // init() has already filled the list once. If this second call added to it, there would be
        // 4 rows and not 2.
        panel->edi_dxcc_lista_toltes();
        auto* list = child<QListWidget>("dxcc_lista");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentRow(), 0);
        // The length of the prefix, the code, the prefix in 7 columns, then the name in 32, the
        // empty short and long information in 12 and 48 and two blanks after the empty end.
        QCOMPARE(list->item(1)->text(), u"2  230  DL     Germany"_s + QString(25 + 12 + 48 + 2, u' '));
    }

    void calculation_fills_results_lists_and_records() {
        // A multiplier other than 1, set beforehand: the calculation must neither reset it nor
        // apply it, so the total below is 2100 and not 6300.
        child<QLineEdit>("tx_CQSOMul")->setText(QStringLiteral("3"));
        // Switches to the report view, so that the return to the results at the end is the doing
        // of the calculation.
        click("edi_valaszto_1");
        click("edi_calculate_cmd");

        QCOMPARE(dialogs.told(), QStringList({QStringLiteral("beep"),
                                              QStringLiteral("message:Dupla hívójel nem található!")}));
        QCOMPARE(field("tx_CQSOs"), QStringLiteral("3"));
        QCOMPARE(field("tx_QSORecords"), QStringLiteral("3"));
        // JN97KR and JN97AB count as one square, JN97, and JN86XX as the second.
        QCOMPARE(field("tx_CWWLs"), QStringLiteral("2"));
        QCOMPARE(field("tx_CDXCs"), QStringLiteral("2"));
        // A blank exchange is not counted.
        QCOMPARE(field("tx_CExcs"), QStringLiteral("0"));
        QCOMPARE(field("tx_CQSOP"), QStringLiteral("2100"));
        QCOMPARE(field("tx_CToSc"), QStringLiteral("2100"));
        // F5AB and F6CD both reached 800 km. The earlier one is kept, so an equal distance does
        // not displace the best so far.
        QCOMPARE(field("tx_CODXC"), QStringLiteral("F5AB"));
        QCOMPARE(field("tx_CODXWWL"), QStringLiteral("JN86XX"));
        QCOMPARE(field("tx_CODXDis"), QStringLiteral("800"));
        QCOMPARE(field("tx_CQSOMul"), QStringLiteral("3"));

        // Sorted by square, although JN97 was worked first. The DXCC list likewise begins with
        // 227, the entity of the second QSO.
        QCOMPARE(entries(child<QComboBox>("edi_wwl_combo")), QStringList({u"JN86"_s, u"JN97"_s}));
        QCOMPARE(entries(child<QComboBox>("edi_dxcc_combo")), QStringList({u"227  F"_s, u"230  DL"_s}));
        QCOMPARE(child<QComboBox>("edi_exchange_combo")->count(), 0);
        QCOMPARE(child<QComboBox>("edi_wwl_combo")->currentIndex(), 0);
        QCOMPARE(child<QComboBox>("edi_dxcc_combo")->currentIndex(), 0);
        // One record per QSO in log order; the first QSO of each square and entity is marked
        // new, the blank exchange is not.
        QCOMPARE(
            qso_lista(),
            QStringList(
                {u"110315;1200;DL1AA               ;1;059;0001;059;0001;      ;JN97KR;00500; ;N;N; ;"_s,
                 u"110315;1210;F5AB                ;1;059;0002;059;0001;      ;JN86XX;00800; ;N;N; ;"_s,
                 u"110315;1220;F6CD                ;1;059;0003;059;0001;      ;JN97AB;00800; ; ; ; ;"_s}));
        QVERIFY(showing("edi_result_keret"));
        QVERIFY(child<QRadioButton>("edi_valaszto_0")->isChecked());
    }

    void received_exchanges_fill_their_list_untrimmed() {
        // The received exchange follows the composed line after a blank, six characters wide. The
        // blank at the end of "BP 01 " is part of it and must still be there in the list.
        log.add(qso("2011-03-15/12:30:00", "DL2BB", "JN58AA", "300", 4) + " " + "BP 01 ");
        log.add(qso("2011-03-15/12:40:00", "DL3CC", "JN58AB", "300", 5) + " " + "XXXXXX");
        click("edi_calculate_cmd");
        // Only one of the two is counted: "XXXXXX" stands for no exchange, and it is missing from
        // the list too.
        QCOMPARE(field("tx_CExcs"), QStringLiteral("1"));
        QCOMPARE(entries(child<QComboBox>("edi_exchange_combo")), QStringList({u"BP 01 "_s}));
        QCOMPARE(child<QComboBox>("edi_exchange_combo")->currentIndex(), 0);
    }

    void repeated_callsign_stops_the_calculation() {
        log.add(qso("2011-03-15/12:30:00", "F5AB", "JN86XX", "800", 4));
        // The report view is opened first, to show further down that a refused calculation does
        // not change the view.
        click("edi_valaszto_1");
        click("edi_calculate_cmd");
        QCOMPARE(dialogs.told(), QStringList({QStringLiteral("beep"),
                                              QStringLiteral("message:Dupla hívójelet találtam 00004 !")}));
        // Positions count from 0, so the fourth QSO, 00004 in the message, is asked for as 3.
        QCOMPARE(selected_lines, std::vector<std::size_t>{3});
        // The refusal comes before anything is filled in: fields, records and lists are as they
        // were at the start.
        QCOMPARE(panel->result_sheet(), kErased);
        QVERIFY(qso_lista().isEmpty());
        QCOMPARE(child<QComboBox>("edi_wwl_combo")->count(), 0);
        QVERIFY(showing("edi_riport_keret"));
    }

    // Unticked, every repeat is named and nothing is calculated; ticked, the repeats stay with 0
    // points and "D", and the claim is the sum without them whatever the total field shows.
    void repeat_box_gives_repeats_zero_points_and_the_mark() {
        log.add(qso("2011-03-15/12:30:00", "F5AB", "JN86XX", "800", 4));
        // With both repeats in the log the plain sum would be 3400: 2100 + 800 + 500.
        log.add(qso("2011-03-15/12:40:00", "DL1AA", "JN97KR", "500", 5));
        auto* box = child<QCheckBox>("ismetles_check");
        QCOMPARE(box->text(), QStringLiteral("Ismétlés: 0 pont, D jelölés"));
        QVERIFY(!box->isChecked());
        QCOMPARE(panel->repeat_rule(), vardex::RepeatRule::refuse);
        click("edi_calculate_cmd");
        QCOMPARE(dialogs.told(),
                 QStringList({QStringLiteral("beep"),
                              QStringLiteral("message:Dupla hívójelet találtam 00004 00005 !")}));
        QVERIFY(qso_lista().isEmpty());

        // Counts the signal, first for the user's click and at the end for the setter.
        int changes = 0;
        connect(panel.get(), &EdiPanel::repeat_rule_changed, this, [&changes] { ++changes; });
        click("ismetles_check");
        QCOMPARE(changes, 1);
        QCOMPARE(panel->repeat_rule(), vardex::RepeatRule::zero_points);
        dialogs.reset();
        click("edi_calculate_cmd");
        // With repeats allowed, even the message that no repeat was found is left out.
        QVERIFY(dialogs.told().isEmpty());
        // The repeats still count as QSOs, 5 in all, while their points add nothing to the 2100.
        QCOMPARE(field("tx_CQSOs"), QStringLiteral("5"));
        QCOMPARE(field("tx_CQSOP"), QStringLiteral("2100"));
        const QStringList records = qso_lista();
        QCOMPARE(records.size(), 5);
        QVERIFY(records[3].startsWith(u"110315;1230;F5AB"_s));
        // After the zero points come the empty exchange and the three marks for a new exchange,
        // square and entity, all blank for a repeat; then the D. The first record shows the
        // reverse: points, two N marks and a blank last field.
        QVERIFY(records[3].endsWith(u";00000; ; ; ;D;"_s));
        QVERIFY(records[4].endsWith(u";00000; ; ; ;D;"_s));
        QVERIFY(records[0].endsWith(u";00500; ;N;N; ;"_s));

        // Set by the program, the box tells no change.
        panel->set_repeat_rule(vardex::RepeatRule::refuse);
        QVERIFY(!box->isChecked());
        QCOMPARE(changes, 1);
    }

    // Tab walks the command strip in the order it stands on the screen, the repeat box between
    // the report command and the result file commands, and Shift+Tab walks it back.
    void tab_follows_the_command_strip() {
        const QStringList strip = {QStringLiteral("edi_calculate_cmd"), QStringLiteral("edi_riport_cmd"),
                                   QStringLiteral("ismetles_check"),    QStringLiteral("edi_save_cmd"),
                                   QStringLiteral("edi_load_cmd"),      QStringLiteral("edi_erase_cmd")};
        QWidget* first = child<QWidget>("edi_calculate_cmd");
        first->setFocus();
        // The focus may arrive a little after setFocus(), so the test waits for it before sending
        // keys to the focused widget.
        QTRY_VERIFY(first->hasFocus());
        QStringList forward = {focus_name()};
        for (qsizetype i = 1; i < strip.size(); ++i) {
            // The key goes to whatever has the focus now, so each step continues from where the
            // last one really ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << focus_name();
        }
        QCOMPARE(forward, strip);
        // The way back starts at the last button reached. Each name is put in front, so the
        // finished list can be compared with the strip in its screen order.
        QStringList back = {focus_name()};
        for (qsizetype i = 1; i < strip.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(focus_name());
        }
        QCOMPARE(back, strip);
    }

    // Tab and Shift+Tab leave the report text, which stays editable.
    void tab_leaves_the_report_text() {
        click("edi_valaszto_1");
        auto* text = child<QPlainTextEdit>("edi_riport_text");
        text->setFocus();
        QTRY_VERIFY(text->hasFocus());
        QTest::keyClick(text, Qt::Key_Tab);
        QTRY_VERIFY(!text->hasFocus());
        // The next stop after the text is the button that saves it.
        QCOMPARE(QApplication::focusWidget(), child<QWidget>("edi_save_riport_cmd"));
        text->setFocus();
        QTRY_VERIFY(text->hasFocus());
        QTest::keyClick(text, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(!text->hasFocus());
        // Neither key may leave a tab character behind, which would otherwise be saved with the
        // report.
        QVERIFY(!text->toPlainText().contains(u'\t'));
        QVERIFY(!text->isReadOnly());
        QTest::keyClicks(text, QStringLiteral("ab"));
        QCOMPARE(text->toPlainText(), QStringLiteral("ab"));
    }

    void unknown_dxcc_callsigns_come_in_one_message() {
        log.add(qso("2011-03-15/12:30:00", "OK1AB", "JO70AA", "300", 4));
        log.add(qso("2011-03-15/12:40:00", "SP9X", "KO00AA", "400", 5));
        click("edi_calculate_cmd");
        // The repeat check speaks first. Then both unknown callsigns share one beep and one
        // message, a line for each.
        QCOMPARE(dialogs.told(),
                 QStringList({QStringLiteral("beep"), QStringLiteral("message:Dupla hívójel nem található!"),
                              QStringLiteral("beep"),
                              QStringLiteral("message:Unknown DXCC: OK1AB\r\nUnknown DXCC: SP9X\r\n")}));
        // Unknown callsigns add no entity, so the count stays 2, but their QSOs are counted in the
        // 5 below.
        QCOMPARE(field("tx_CDXCs"), QStringLiteral("2"));
        QCOMPARE(field("tx_CQSOs"), QStringLiteral("5"));
    }

    void empty_log_counts_nothing_and_keeps_the_best_dx() {
        log = vardex::ContestLog{};
        total_score = QStringLiteral("000000");
        // A best DX entered beforehand: an empty log has no QSO to replace it, so it must survive
        // the calculation.
        child<QLineEdit>("tx_CODXC")->setText(QStringLiteral("HA1XX"));
        click("edi_calculate_cmd");
        QCOMPARE(dialogs.told(), QStringList({QStringLiteral("beep"),
                                              QStringLiteral("message:Dupla hívójel nem található!")}));
        for (const char* name :
             {"tx_CQSOs", "tx_QSORecords", "tx_CWWLs", "tx_CDXCs", "tx_CExcs", "tx_CToSc"}) {
            // The message names the field, which a plain comparison in a loop would not tell.
            QVERIFY2(field(name) == QStringLiteral("0"),
                     qPrintable(QStringLiteral("%1 shows \"%2\"").arg(QString::fromUtf8(name), field(name))));
        }
        QCOMPARE(field("tx_CODXC"), QStringLiteral("HA1XX"));
        QVERIFY(qso_lista().isEmpty());
    }

    void report_shows_the_composed_text_and_saves_it_byte_for_byte() {
        click("edi_calculate_cmd");
        // The blanks around the remark must reach the report, as kReport has them.
        child<QLineEdit>("tx_Remark")->setText(QStringLiteral(" Köszönöm "));
        click("edi_riport_cmd");
        QVERIFY(showing("edi_riport_keret"));
        QVERIFY(child<QRadioButton>("edi_valaszto_1")->isChecked());

        const std::string& expected = kReport;
        QCOMPARE(riport_text(), from_core(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        const QString file = tree.in(tree.paths.report_dir, "contest");
        // The target starts out twice as long as the report, so a save that did not cut the old
        // file short would leave a tail of x.
        write_bytes(file, std::string(expected.size() * 2, 'x'));
        dialogs.reset();
        dialogs.answers.enqueue(true); // its empty band and accented remark: save anyway
        dialogs.files.enqueue(file);
        click("edi_save_riport_cmd");
        const auto& request = dialogs.file_requests.front();
        QCOMPARE(request.start_directory, from_path(tree.paths.report_dir));
        QCOMPARE(request.extension, QStringLiteral("edi"));
        // Mode 2 is what the saves ask with; loading a result file asks with mode 1.
        QCOMPARE(request.mode, 2);
        // The findings come before the save, the beep and "Elmentve!" after it.
        QCOMPARE(dialogs.told(), QStringList{listed(2)} << saved_then_told());
        QCOMPARE(read_bytes(file), expected);

        // A second run gives the same text in place of the first.
        click("edi_riport_cmd");
        QCOMPARE(riport_text(), from_core(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    void report_save_writes_the_box_as_it_stands() {
        const QString edited = tree.in(tree.paths.report_dir, "edited.edi");
        const QString empty = tree.in(tree.paths.report_dir, "empty.edi");
        // The letter ő becomes the single byte \xF5 and each "\n" becomes "\r\n" in the file,
        // without any calculation having been made.
        child<QPlainTextEdit>("edi_riport_text")->setPlainText(QStringLiteral("[REG1TEST;1]\nNő\n"));
        // All three answers are queued here and still serve after the resets below, which clear
        // the events recorded so far.
        dialogs.answers << true << true << true; // each text has findings: save anyway
        dialogs.files.enqueue(edited);
        click("edi_save_riport_cmd");
        QCOMPARE(read_bytes(edited), std::string("[REG1TEST;1]\r\nN\xF5\r\n"));

        child<QPlainTextEdit>("edi_riport_text")->clear();
        dialogs.reset();
        dialogs.files.enqueue(empty);
        click("edi_save_riport_cmd");
        QVERIFY(QFileInfo::exists(empty));
        // An empty box is saved as a file of no bytes; no line ending is added.
        QCOMPARE(read_bytes(empty), std::string());
        QCOMPARE(dialogs.told(), QStringList{listed(kEmptyFindings)} << saved_then_told());

        dialogs.reset();
        // An empty path stands for a file dialog that was cancelled. The list and the request are
        // then the only events, with no beep or message.
        dialogs.files.enqueue(QString());
        click("edi_save_riport_cmd");
        QCOMPARE(dialogs.events, QStringList({listed(kEmptyFindings), QStringLiteral("file:2")}));
    }

    // The check's findings come in one list, each with its line, field, reason and value; the
    // report is saved as it stands only after Yes, and nothing is asked or written after No.
    void report_findings_are_listed_before_saving_data() {
        QTest::addColumn<bool>("save_anyway");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void report_findings_are_listed_before_saving() {
        QFETCH(bool, save_anyway);
        // Four changes make five findings, because the damaged record below has two. Starting from
        // the clean report makes sure that no other finding joins them.
        std::string report = replaced(clean_report(), "PWWLo=JN97KR", "PWWLo=JN97");
        // The literal is split because a hex escape takes in every hex digit after it: written
        // together, the c of "cs" would be read as part of \xE1.
        report = replaced(report, "RName=",
                          "RName=Kov\xE1"
                          "cs");
        report = replaced(report, "PClub=\r\n", "");
        // The letter o in the points and the X in the place of the DXCC mark are two separate
        // findings of the same line.
        report = replaced(report, ";JN86XX;800;;N;N;", ";JN86XX;8o0;;N;X;");
        child<QPlainTextEdit>("edi_riport_text")->setPlainText(from_core(report).replace(u"\r\n"_s, u"\n"_s));
        const QString file = tree.in(tree.paths.report_dir, QTest::currentDataTag());
        dialogs.answers.enqueue(save_anyway);
        if (save_anyway) {
            // The file is queued for Yes alone. After No a request for a file would find no script
            // and fail the test.
            dialogs.files.enqueue(file);
        }
        click("edi_save_riport_cmd");

        QCOMPARE(dialogs.lists.size(), 1);
        QCOMPARE(dialogs.lists.front(),
                 QStringList({kFindingsLead.arg(5), u"sor 5, PWWLo: nem 6 karakteres QTH lokátor (JN97)"_s,
                              u"sor 11: nem 7 bites ASCII karakter (á)"_s, u"sor 37, PClub: hiányzó kulcs"_s,
                              u"sor 41, pont: nem egész szám (8o0)"_s,
                              u"sor 41, új DXCC: nem \"N\" és nem üres (X)"_s, kSaveAnyway}));
        if (save_anyway) {
            QCOMPARE(dialogs.told(), QStringList{listed(5)} << saved_then_told());
            // The file holds the damaged text unchanged: saving corrects nothing that the check
            // found.
            QCOMPARE(read_bytes(file), report);
        } else {
            QCOMPARE(dialogs.events, QStringList{listed(5)});
            QVERIFY(!QFileInfo::exists(file));
        }
    }

    // "ASCII-re" puts base letters for the accented ones in the box; the report then passes the
    // check and is saved without a question, in its ASCII bytes.
    void ascii_form_takes_the_accents_out_of_the_box() {
        // The band is filled in so that the accents are the only thing the check could object to.
        data_sheet.tx_PBand = "432 MHz";
        data_sheet.tx_RName = "Kov\xE1"
                              "cs P\xE9ter";
        click("edi_calculate_cmd");
        // Besides accented letters there are a dash and a ß, which become "-" and "ss", so the
        // text can grow longer.
        child<QLineEdit>("tx_Remark")->setText(u" Köszönöm, Őrség – ß "_s);
        click("edi_riport_cmd");
        // First the accents must be there in the composed report, otherwise their absence later
        // would prove nothing.
        QVERIFY(riport_text().contains(u"RName=Kovács Péter\n"_s));
        dialogs.reset();

        click("edi_ascii_cmd");
        QVERIFY(dialogs.events.isEmpty());
        std::string expected = replaced(clean_report(), "RName=", "RName=Kovacs Peter");
        expected = replaced(expected, " Koszonom ", " Koszonom, Orseg - ss ");
        QCOMPARE(riport_text(), from_core(expected).replace(u"\r\n"_s, u"\n"_s));

        const QString file = tree.in(tree.paths.report_dir, "ascii.edi");
        dialogs.files.enqueue(file);
        click("edi_save_riport_cmd");
        // No list event comes before the beep, which shows that the check found nothing.
        QCOMPARE(dialogs.told(), saved_then_told());
        QCOMPARE(read_bytes(file), expected);

        // A second press changes nothing more.
        click("edi_ascii_cmd");
        QCOMPARE(riport_text(), from_core(expected).replace(u"\r\n"_s, u"\n"_s));
    }

    void result_file_round_trip() {
        // Fills the record list and the DXCC list, so that the end of the test can show that
        // loading leaves them alone.
        click("edi_calculate_cmd");
        panel->set_result_sheet(own_results());
        dialogs.reset();
        const QString file = tree.in(tree.paths.temp_dir, "results.txt");
        dialogs.files.enqueue(file);
        click("edi_save_cmd");
        QCOMPARE(dialogs.file_requests.front().start_directory, from_path(tree.paths.temp_dir));
        QCOMPARE(dialogs.file_requests.front().extension, QStringLiteral("txt"));
        QCOMPARE(dialogs.file_requests.front().mode, 2);
        QCOMPARE(dialogs.told(), saved_then_told());
        QCOMPARE(read_bytes(file), kOwnResultsFile);

        // Erased before loading, so that the values compared below must come from the file and not
        // from the fields.
        panel->edi_erase_rutin();
        dialogs.reset();
        dialogs.files.enqueue(file);
        click("edi_load_cmd");
        QCOMPARE(dialogs.file_requests.front().mode, 1);
        QCOMPARE(dialogs.told(), QStringList({QStringLiteral("beep")}));
        QCOMPARE(panel->result_sheet(), own_results());
        // Every line of the file by the field that shows it.
        const char* const by_line[] = {
            "tx_CQSOs",   "tx_CQSOMul",    "tx_CQSOP",   "tx_CWWLs",    "tx_CWWLBo", "tx_CWWLMul",
            "tx_CWWLB",   "tx_CExcs",      "tx_CExcsBo", "tx_CExcsMul", "tx_CExcB",  "tx_CDXCs",
            "tx_CDXCBo",  "tx_CDXCMul",    "tx_CDXCB",   "tx_CToSc",    "tx_CODXC",  "tx_CODXWWL",
            "tx_CODXDis", "tx_QSORecords", "tx_Remark"};
        // Checks each widget by its own name, since comparing the sheets alone would not notice
        // two fields swapped alike in reading and writing.
        for (std::size_t i = 0; i < std::size(by_line); ++i) {
            const QString expected = from_core(" r" + std::to_string(i) + " \xF5 ");
            QVERIFY2(
                field(by_line[i]) == expected,
                qPrintable(
                    QStringLiteral("%1 shows \"%2\"").arg(QString::fromUtf8(by_line[i]), field(by_line[i]))));
        }
        // Loading fills the 21 fields only.
        QCOMPARE(qso_lista().size(), 3);
        QCOMPARE(child<QComboBox>("edi_dxcc_combo")->count(), 2);
    }

    // A wrong first line or too few lines load nothing. A wrong last line is told, but the values
    // are taken, and lines after a good "End" pass without a word.
    void result_file_outcomes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("loaded");
        std::string values;
        for (int i = 0; i < 21; ++i) {
            values += "7\r\n";
        }
        // The literals are joined as std::string; this turns the result into the column's type.
        const auto row = [](const std::string& bytes) { return QByteArray::fromStdString(bytes); };
        QTest::newRow("first line in other case")
            << row("EDI DATA:\r\n" + values + "End\r\n") << "Bad format!" << false;
        QTest::newRow("first line with a blank")
            << row("EDI data: \r\n" + values + "End\r\n") << "Bad format!" << false;
        QTest::newRow("too few lines") << row("EDI data:\r\n7\r\n7\r\n") << "Bad format!" << false;
        QTest::newRow("empty file") << row("") << "Bad format!" << false;
        QTest::newRow("End in capitals")
            << row("EDI data:\r\n" + values + "END\r\n") << "End not found!" << true;
        // The empty message means that the beep is the only event.
        QTest::newRow("line after End") << row("EDI data:\r\n" + values + "End\r\nmore\r\n") << "" << true;
    }

    void result_file_outcomes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, loaded);
        // Filled with other values first, so that a refused file can be seen to have left the
        // fields as they were.
        panel->set_result_sheet(own_results());
        const QString file = tree.in(tree.paths.temp_dir, "in.txt");
        write_bytes(file, bytes.toStdString());
        dialogs.files.enqueue(file);
        click("edi_load_cmd");
        // The beep comes in every row, whether the file was loaded or refused.
        QStringList told = {QStringLiteral("beep")};
        if (!message.isEmpty()) {
            told << QStringLiteral("message:") + message;
        }
        QCOMPARE(dialogs.told(), told);
        // The first and the last field stand for the whole sheet, so a load that broke off partway
        // would show in one of them.
        QCOMPARE(field("tx_CQSOs"), loaded ? QStringLiteral("7") : from_core(own_results().tx_CQSOs));
        QCOMPARE(field("tx_Remark"), loaded ? QStringLiteral("7") : from_core(own_results().tx_Remark));
    }

    void erase_asks_and_keeps_the_lists_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("erased");
        QTest::newRow("yes") << true << true;
        QTest::newRow("no") << false << false;
    }

    void erase_asks_and_keeps_the_lists() {
        QFETCH(bool, answer);
        QFETCH(bool, erased);
        click("edi_calculate_cmd");
        // Kept for the answer No, after which the fields must be exactly those of the calculation.
        const vardex::ResultSheet calculated = panel->result_sheet();
        // A text of its own in the report box, to show that erasing the results does not touch it.
        child<QPlainTextEdit>("edi_riport_text")->setPlainText(QStringLiteral("report"));
        dialogs.reset();
        dialogs.answers.enqueue(answer);
        click("edi_erase_cmd");
        // One question only, checked by its number and its text.
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(dialogs.questions.front().question_index, 9);
        QCOMPARE(dialogs.questions.front().question_text, QStringLiteral("Erase result data?"));
        QCOMPARE(panel->result_sheet(), erased ? kErased : calculated);
        // After either answer the three records, the two squares and the report text remain; Yes
        // resets the result fields alone.
        QCOMPARE(qso_lista().size(), 3);
        QCOMPARE(child<QComboBox>("edi_wwl_combo")->count(), 2);
        QCOMPARE(riport_text(), QStringLiteral("report"));
    }

    void failed_saves_say_which_file_and_why() {
        // Both saves are pointed at a file in a folder named "gone", where they cannot write, and
        // the path must appear in each message.
        const QString missing = tree.in(tree.paths.temp_dir / "gone", "x.txt");
        dialogs.files << missing << missing;
        dialogs.answers.enqueue(true); // the empty report's findings: save anyway
        click("edi_save_cmd");
        click("edi_save_riport_cmd");
        const QStringList told = dialogs.told();
        // Checked before the events are read by index, since a failure here ends the test and the
        // indexes below stay within the list. The five are beep and message for the results, then
        // list, beep and message for the report.
        QCOMPARE(told.size(), 5);
        QCOMPARE(told[2], listed(kEmptyFindings));
        // The result file's save first, then the report's.
        for (int i : {0, 3}) {
            QVERIFY2(told[i] == QStringLiteral("beep"),
                     qPrintable(QStringLiteral("event %1: %2").arg(i).arg(told[i])));
            QVERIFY2(told[i + 1].startsWith(QStringLiteral("message:Mentés sikertelen!")) &&
                         told[i + 1].contains(missing),
                     qPrintable(told[i + 1]));
        }
    }
};

QTEST_MAIN(EdiPanelTest)
#include "edi_panel_test.moc"
