// Shows one panel filled with sample data, for looking at it on a screen:
//   panel_preview datasheet|result|report [seconds [width height]]
// The window closes by itself after the given seconds (default 30).

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "core/app/app_paths.hpp"
#include "core/log/log_line.hpp"
#include "core/text/text.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/datasheet/data_sheet_panel.hpp"
#include "gui/edi/edi_panel.hpp"

namespace {

// Answers for the operator without opening a window or waiting, so whatever a panel asks or tells
// during the preview returns at once. What would have been shown goes to stderr instead.
class PrintingDialogs : public vardex::gui::OperatorDialogs {
public:
    void beep() override { std::fputs("beep\n", stderr); }
    void message(const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    // Each question gets the answer "OK", whatever it asks, so a panel goes on as if the operator
    // had agreed.
    void confirm(vardex::gui::ConfirmRequest& request) override { request.answer = QStringLiteral("OK"); }
    // The path comes back empty even if the panel filled one in beforehand, so no file name is
    // ever handed over.
    void choose_file(vardex::gui::FileDialogRequest& request) override { request.file_path.clear(); }
    void notice(const QString& text, vardex::gui::NoticeKind /*kind*/) override {
        std::fprintf(stderr, "notice: %s\n", qPrintable(text));
    }
    void withdraw_notice(const QString& /*text*/) override {}
};

// Builds 60 QSOs two minutes apart, already in time order, each turned into a log line by
// log_sor_osszeallitas before it is added.
vardex::ContestLog sample_log() {
    // calls and locators are read with the same index, i % 12, so both must keep twelve entries
    // and stay in step.
    static const char* const calls[] = {"DL1ABC", "OK1KHL", "S51ZO",  "HA1KSA", "OE3XUA", "9A2AJ",
                                        "YU7ACO", "SP9KDA", "OM3KFF", "DK0NA",  "I4XCC",  "F6KHM"};
    static const char* const locators[] = {"JN68PP", "JO70FD", "JN76HD", "JN87GC", "JN88ND", "JN75QW",
                                           "KN04FX", "JO90XO", "JN88UU", "JO51DI", "JN54QI", "JN18CS"};
    vardex::ContestLog log;
    for (int i = 0; i < 60; ++i) {
        vardex::QsoEntry entry;
        // Minutes wrap every 30 QSOs and the hour then steps on: i = 29 gives 14:58:00, i = 30
        // gives 15:00:00 and the last, i = 59, gives 15:58:00.
        entry.log_ido = "2011-03-15/" + vardex::zero_padded(14 + i / 30, 2) + ":" +
                        vardex::zero_padded(i * 2 % 60, 2) + ":00";
        // From the second round on the index is appended, so no call repeats: i = 0 is DL1ABC and
        // i = 12 is DL1ABC12.
        entry.kapott_hivojel_text = std::string(calls[i % 12]) + (i >= 12 ? std::to_string(i) : "");
        entry.kapott_riport_text = "59";
        entry.kapott_sorszam_text = std::to_string(i + 3);
        entry.kapott_QRA_text = locators[i % 12];
        entry.kapott_sex_combo = ".....";
        entry.kuldott_riport_text = "59";
        entry.kuldott_sorszam_text = std::to_string(i + 1);
        entry.mod_combo = i % 3 == 0 ? "CW" : "SSB";
        // Made up, not worked out from the locators. The remainder is taken before the addition: i
        // = 53 gives 120 + 689 = 809, i = 54 wraps to 120 + 2 = 122.
        entry.tavolsag_text = std::to_string(120 + i * 13 % 700);
        entry.pontszam_text = entry.tavolsag_text;
        entry.log_sorszam_text = vardex::zero_padded(i + 1, 5);
        log.add(vardex::log_sor_osszeallitas(entry).line);
    }
    return log;
}

vardex::DataSheet sample_sheet() {
    vardex::DataSheet sheet;
    sheet.tx_TName = "Tavaszi VHF verseny";
    sheet.tx_TDate_1 = "2011-03-15";
    sheet.tx_TDate_2 = "2011-03-16";
    sheet.tx_PCall = "HA5XYZ";
    sheet.tx_PWWLo = "JN97KR";
    sheet.tx_PSect = "SINGLE";
    sheet.tx_PBand = "145 MHZ";
    // The literal is split because a hex escape takes every hex digit that follows, and the "c" of
    // "cs" would be read as part of it. The accented letters are single bytes, not UTF-8.
    sheet.tx_RName = "Kov\xE1"
                     "cs J\xE1nos";
    sheet.tx_RCity = "Budapest";
    sheet.tx_SPowe = "100";
    sheet.tx_SAntH_ground = "12";
    sheet.tx_SAntH_see = "210";
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Any word other than "datasheet" opens the EDI panel, and only "report" also runs the report
    // step.
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("datasheet");
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30;

    PrintingDialogs dialogs;
    // The folder and its contents are removed when main returns. It is declared before the panel,
    // so the panel is destroyed first.
    const QTemporaryDir root;
    const vardex::AppPaths paths = vardex::make_app_paths(vardex::gui::to_path(root.path()));
    const vardex::ContestLog log = sample_log();
    const vardex::DxccTable dxcc =
        vardex::parse_dxcc_list(
            "227,F,France,EU,,,\n230,DL,Germany,EU,,,\n248,I,Italy,EU,,,\n239,HA,Hungary,EU,,,\n"
            "503,OK,Czech Republic,EU,,,\n504,OM,Slovak Republic,EU,,,\n206,OE,Austria,EU,,,\n"
            "499,S5,Slovenia,EU,,,\n497,9A,Croatia,EU,,,\n296,YU,Serbia,EU,,,\n269,SP,Poland,EU,,,\n")
            .table;

    // Declared after dialogs, log and dxcc on purpose: the panel holds on to them through
    // references and callbacks, and locals are destroyed in reverse order.
    std::unique_ptr<QWidget> panel;
    if (which == QStringLiteral("datasheet")) {
        auto data_sheet = std::make_unique<vardex::gui::DataSheetPanel>(dialogs, paths);
        data_sheet->set_data_sheet(sample_sheet());
        panel = std::move(data_sheet);
    } else {
        vardex::gui::EdiPanelSources sources;
        // Returns a reference to the one log made above, while the data sheet is built afresh on
        // each call.
        sources.contest_log = [&log]() -> const vardex::ContestLog& { return log; };
        sources.data_sheet = [] { return sample_sheet(); };
        sources.dxcc_table = [&dxcc]() -> const vardex::DxccTable& { return dxcc; };
        auto edi = std::make_unique<vardex::gui::EdiPanel>(dialogs, paths, sources);
        edi->edi_dxcc_lista_toltes();
        edi->edi_calculate_cmd_Click();
        if (which == QStringLiteral("report")) {
            edi->edi_riport_cmd_Click();
        }
        panel = std::move(edi);
    }
    panel->setWindowTitle(QStringLiteral("Vardex panel preview"));
    // The size arguments count only as a pair; with a width alone the window still opens at 1260 x
    // 720.
    panel->resize(argc > 4 ? QString::fromLocal8Bit(argv[3]).toInt() : 1260,
                  argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 720);
    panel->move(0, 0);
    panel->show();
    std::fprintf(stderr, "smallest size: %d x %d\n", panel->minimumSizeHint().width(),
                 panel->minimumSizeHint().height());
    // The timer starts counting here but can fire only once exec() runs. A seconds argument that
    // is not a number reads as 0, which closes the window at once.
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return QApplication::exec();
}
