// The whole road of a contest through the real widgets: own station, three QSOs typed and added,
// the log saved and loaded again, the data sheet filled and saved, the claimed results, the report
// built and saved. The saved report must be byte for byte what vardex-cli writes from the same files.

#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include "gui/app/language.hpp"
#include "gui/support/gui_fixture.hpp"

using vardex::gui::testing::FormFixture;
using vardex::gui::testing::read_bytes;
using vardex::gui::testing::write_bytes;

namespace {

const std::string kDxccList = "230,DL,Germany,EU,CQ 14 ITU 28,,51.0N 10.0E\r\n"
                              "239,HA,Hungary,EU,CQ 15 ITU 28,,47.1N 19.4E\r\n"
                              "206,OE,Austria,EU,CQ 15 ITU 28,,47.3N 13.3E\r\n";

// The same short contest typed in `language`: the bytes of the log, the data sheet, the result
// data and the report it saves. Every question is answered by its role, never by its text.
QList<QByteArray> contest_files(const std::string& language) {
    vardex::gui::ProgramLanguage speaking;
    if (!speaking.use(language, QStringLiteral(VARDEX_QM_DIR))) {
        return {};
    }
    FormFixture f;
    f.own_station(QStringLiteral("HG5ABC"), QStringLiteral("JN97MM"), QStringLiteral("KOVACS PETER"), 2);
    f.open_log();
    f.add_qso(QStringLiteral("20260502140500"), QStringLiteral("OE3ABC"), QStringLiteral("JN88NE"));
    f.add_qso(QStringLiteral("20260502142000"), QStringLiteral("DL1XYZ"), QStringLiteral("JO60LJ"));
    const QStringList paths = {
        f.root() + QStringLiteral("/LOG/c.log"), f.root() + QStringLiteral("/ADATOK/c.hdr"),
        f.root() + QStringLiteral("/TEMP/c.txt"), f.root() + QStringLiteral("/REPORT/c.edi")};
    f.dialogs.files.enqueue(paths[0]);
    f.click("save_log_cmd");
    f.click("adatlap_cmd");
    f.type("tx_TName", QStringLiteral("Spring VHF"));
    f.type("tx_TDate_1", QStringLiteral("20260502"));
    f.type("tx_TDate_2", QStringLiteral("20260503"));
    f.dialogs.files.enqueue(paths[1]);
    f.click("data_save_cmd");
    f.click("jegyzokonyv_cmd");
    f.click("edi_calculate_cmd");
    f.dialogs.files.enqueue(paths[2]);
    f.click("edi_save_cmd");
    f.click("edi_riport_cmd");
    f.dialogs.answers.enqueue(true); // save even with findings, should the check have any
    f.dialogs.files.enqueue(paths[3]);
    f.click("edi_save_riport_cmd");
    QList<QByteArray> files;
    for (const QString& path : paths) {
        files << QByteArray::fromStdString(read_bytes(path));
    }
    f.dialogs.answers.clear();
    return files;
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A question or a file request that no script answered fails the test that met it.
    void cleanup() { vardex::gui::testing::verify_all_scripted(); }
    void from_typing_to_a_saved_report();
    void the_files_are_the_same_in_every_language();
};

void EndToEndTest::the_files_are_the_same_in_every_language() {
    const QList<QByteArray> hungarian = contest_files("hu");
    QCOMPARE(hungarian.size(), 4);
    for (const QByteArray& file : hungarian) {
        QVERIFY(!file.isEmpty());
    }
    QVERIFY(hungarian[3].contains("PCall=HG5ABC\r\n"));
    QCOMPARE(contest_files("en"), hungarian);
    QCOMPARE(contest_files("de"), hungarian);
}

void EndToEndTest::from_typing_to_a_saved_report() {
    FormFixture f;
    // Start again with a DXCC list beside the program: the first start puts it into SYSTEM.
    QDir().mkpath(f.program_dir());
    const QString dxcc = f.program_dir() + QStringLiteral("/dxcc_list.txt");
    write_bytes(dxcc, kDxccList);
    f.form.reset();
    f.start();
    QCOMPARE(read_bytes(f.root() + QStringLiteral("/SYSTEM/dxcc_list.txt")), kDxccList);

    f.own_station(QStringLiteral("HG5ABC"), QStringLiteral("JN97MM"), QStringLiteral("KOVÁCS PÉTER"), 2);
    f.field("tx_PBand")->setText(QStringLiteral("432 MHZ"));

    // Three QSOs; leaving the locator field works out distance and points.
    f.open_log();
    const struct {
        const char* time;
        const char* call;
        const char* locator;
    } qsos[] = {{"20260502140500", "OE3ABC", "JN88NE"},
                {"20260502142000", "DL1XYZ", "JO60LJ"},
                {"20260502143100", "HA5KDR", "JN97KR"}};
    for (const auto& q : qsos) {
        f.type("log_ido", QString::fromLatin1(q.time));
        f.type("kapott_hivojel_text", QString::fromLatin1(q.call));
        f.type("kapott_sorszam_text", QStringLiteral("12"));
        f.type("kapott_QRA_text", QString::fromLatin1(q.locator));
        f.field("kuldott_riport_text")->setFocus(); // leaving the locator field
        QVERIFY(f.field("tavolsag_text")->text() != QStringLiteral("0"));
        f.click("log_hozzaad_cmd");
    }
    QCOMPARE(f.form->contest_log().size(), std::size_t{3});
    QCOMPARE(f.log_changed(), 1);

    // Save the log and load it back.
    const QString log_path = f.root() + QStringLiteral("/LOG/contest.log");
    f.dialogs.files.enqueue(log_path);
    f.click("save_log_cmd");
    QCOMPARE(f.dialogs.messages.last(), QStringLiteral("Elmentve!"));
    QCOMPARE(f.log_changed(), 0);
    f.dialogs.files.enqueue(log_path);
    f.click("load_log_cmd");
    QCOMPARE(f.form->contest_log().size(), std::size_t{3});

    // The data sheet: the own callsign and locator arrive, the rest is typed, then saved.
    f.click("adatlap_cmd");
    QCOMPARE(f.field("tx_PCall")->text(), QStringLiteral("HG5ABC"));
    QCOMPARE(f.field("tx_PWWLo")->text(), QStringLiteral("JN97MM"));
    f.type("tx_TName", QStringLiteral("Tavaszi VHF Verseny"));
    f.type("tx_TDate_1", QStringLiteral("20260502"));
    f.type("tx_TDate_2", QStringLiteral("20260503"));
    f.type("tx_RName", QStringLiteral("Kovács Péter"));
    f.type("tx_PSect", QStringLiteral("SINGLE"));
    const QString header_path = f.root() + QStringLiteral("/ADATOK/contest.hdr");
    f.dialogs.files.enqueue(header_path);
    f.click("data_save_cmd");
    QCOMPARE(f.dialogs.messages.last(), QStringLiteral("Elmentve!"));

    // The EDI panel: results, then the report, then saving it.
    f.dialogs.reset();
    f.click("jegyzokonyv_cmd");
    f.click("edi_calculate_cmd");
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Dupla hívójel nem található!")});
    QCOMPARE(f.field("tx_CQSOs")->text(), QStringLiteral("3"));
    QCOMPARE(f.field("tx_CDXCs")->text(), QStringLiteral("3"));
    f.click("edi_riport_cmd");
    QVERIFY(
        f.find<QPlainTextEdit>("edi_riport_text")->toPlainText().startsWith(QStringLiteral("[REG1TEST;1]")));
    const QString report_path = f.root() + QStringLiteral("/REPORT/contest.edi");
    // The accented operator name is the check's one finding; the report is saved as it stands.
    f.dialogs.answers.enqueue(true);
    f.dialogs.files.enqueue(report_path);
    f.click("edi_save_riport_cmd");
    QCOMPARE(f.dialogs.lists.size(), 1);
    QCOMPARE(f.dialogs.lists.front().mid(1, 1),
             QStringList{QStringLiteral("sor 12: nem 7 bites ASCII karakter (á)")});
    QCOMPARE(f.dialogs.messages.last(), QStringLiteral("Elmentve!"));
    QVERIFY(!f.dialogs.unexpected);

    // The command line writes the same bytes from the same files.
    QProcess cli;
    cli.start(QStringLiteral(VARDEX_CLI_PATH),
              {QStringLiteral("report"), QStringLiteral("--log"), log_path, QStringLiteral("--header"),
               header_path, QStringLiteral("--dxcc"), dxcc});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QByteArray saved = QByteArray::fromStdString(read_bytes(report_path));
    QVERIFY(saved.contains("TName=Tavaszi VHF Verseny\r\nTDate=20260502;20260503\r\nPCall=HG5ABC\r\n"));
    QVERIFY(saved.endsWith("[END;generated with <Vardex by Korlin>]\r\n"));
    QCOMPARE(saved, cli.readAllStandardOutput());
}

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
