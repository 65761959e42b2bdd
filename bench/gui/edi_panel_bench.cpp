// "Eredm. kiszámolás" and "Jkönyv készités" on a log of 32,767 QSOs, each with its lists, the
// record list and the report box filled and painted.

#include <memory>
#include <random>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "core/edi/edi_report.hpp"
#include "core/log/log_line.hpp"
#include "core/results/claimed_results.hpp"
#include "core/text/text.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/edi/edi_panel.hpp"

namespace {

// Measures two buttons of the EDI panel on a full log, and then the core calculations alone for
// comparison. One shared fixture holds the log, the DXCC table and the shown panel, which reads
// both through callbacks. A click runs the button's handler and then the pending events, so the
// repaint counts too. These empty dialog handlers let the panel run without an operator: nothing
// is shown and requests come back as they were passed in.
class SilentDialogs : public vardex::gui::OperatorDialogs {
public:
    void beep() override {}
    void message(const QString&) override {}
    void confirm(vardex::gui::ConfirmRequest&) override {}
    void choose_file(vardex::gui::FileDialogRequest&) override {}
    void notice(const QString&, vardex::gui::NoticeKind) override {}
    void withdraw_notice(const QString&) override {}
};

// The number of entries must match the modulo 14 in big_log.
constexpr const char* kPrefixes[] = {"DL", "F",  "HA", "OK", "OM", "S5", "9A",
                                     "YU", "SP", "OE", "I",  "G",  "PA", "ON"};

// Every callsign once, locators spread over the whole grid (thousands of large squares).
vardex::ContestLog big_log(int count) {
    std::mt19937 random(7);
    auto pick = [&random](int n) { return static_cast<char>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        vardex::QsoEntry entry;
        // Twenty QSOs a minute, three seconds apart, keep the times ascending. The last one, i =
        // 32766, falls in minute 1638 and gets 2011-03-16/03:18:18.
        const int minutes = i / 20;
        entry.log_ido = "2011-03-" + vardex::zero_padded(15 + minutes / 1440, 2) + "/" +
                        vardex::zero_padded(minutes / 60 % 24, 2) + ":" +
                        vardex::zero_padded(minutes % 60, 2) + ":" + vardex::zero_padded(i % 20 * 3, 2);
        entry.kapott_hivojel_text = std::string(kPrefixes[i % 14]) + std::to_string(i);
        entry.kapott_riport_text = "59";
        // Received serials run from 1 to 999 and start over, while the sent serial below keeps
        // counting.
        entry.kapott_sorszam_text = std::to_string(i % 999 + 1);
        // A braced list is evaluated from left to right, so the fixed seed yields the same
        // locators in each run.
        entry.kapott_QRA_text = {static_cast<char>('A' + pick(18)), static_cast<char>('A' + pick(18)),
                                 static_cast<char>('0' + pick(10)), static_cast<char>('0' + pick(10)),
                                 static_cast<char>('A' + pick(24)), static_cast<char>('A' + pick(24))};
        entry.kapott_sex_combo = ".....";
        entry.kuldott_riport_text = "59";
        entry.kuldott_sorszam_text = std::to_string(i + 1);
        entry.mod_combo = i % 3 == 0 ? "CW" : "SSB";
        entry.tavolsag_text = std::to_string(random() % 1500);
        entry.pontszam_text = entry.tavolsag_text;
        entry.log_sorszam_text = vardex::zero_padded(i + 1, 5);
        lines.push_back(vardex::log_sor_osszeallitas(entry).line);
    }
    return vardex::ContestLog(std::move(lines));
}

vardex::DxccTable prefix_table() {
    std::string list;
    int code = 100;
    for (const char* prefix : kPrefixes) {
        // Codes count up from 100, so the first line reads "100,DL,Country DL,EU,,," and the last
        // has code 113.
        list += std::to_string(code++) + "," + prefix + ",Country " + prefix + ",EU,,,\n";
    }
    return vardex::parse_dxcc_list(list).table;
}

// The callbacks capture this and hand out references to log and dxcc, so the object must stay at
// one address while the panel lives. The panel is declared last and would be destroyed before the
// data it reads.
struct Fixture {
    SilentDialogs dialogs;
    vardex::ContestLog log = big_log(32767);
    vardex::DxccTable dxcc = prefix_table();
    std::unique_ptr<vardex::gui::EdiPanel> panel;

    explicit Fixture(const QString& root) {
        vardex::gui::EdiPanelSources sources;
        sources.contest_log = [this]() -> const vardex::ContestLog& { return log; };
        sources.data_sheet = [] { return vardex::DataSheet{}; };
        sources.dxcc_table = [this]() -> const vardex::DxccTable& { return dxcc; };
        panel = std::make_unique<vardex::gui::EdiPanel>(
            dialogs, vardex::make_app_paths(vardex::gui::to_path(root)), sources);
        panel->resize(1260, 720);
        // Showing the panel and running the events here keeps its first layout and paint out of
        // the timed clicks.
        panel->show();
        panel->edi_dxcc_lista_toltes();
        QApplication::processEvents();
    }

    // The name must be the object name of a button inside the panel, since the search result is
    // used directly.
    void click(const char* name) {
        panel->findChild<QPushButton*>(QString::fromUtf8(name))->click();
        QApplication::processEvents(); // layout and paint included
    }
};

// The first call builds the log and panel, later calls return the same object, so what one
// benchmark leaves in the panel is there for the next. A QApplication must exist before the first
// call.
Fixture& fixture() {
    // The working folders' root, removed when the process ends.
    static const QTemporaryDir root;
    // Kept until the process ends: its widgets must not outlive the application object.
    static Fixture& instance = *new Fixture(root.path());
    return instance;
}

void BM_edi_calculate_cmd_32767(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.click("edi_calculate_cmd");
    }
}
BENCHMARK(BM_edi_calculate_cmd_32767)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_edi_riport_cmd_32767(benchmark::State& state) {
    Fixture& f = fixture();
    // An untimed calculation comes first, so the report does not depend on the other benchmark
    // having run, even when a filter selects this one alone.
    f.click("edi_calculate_cmd");
    for (auto _ : state) {
        f.click("edi_riport_cmd");
    }
}
BENCHMARK(BM_edi_riport_cmd_32767)->Unit(benchmark::kMillisecond)->Iterations(5);

// The core's share of the two buttons, for comparison.
void BM_core_calculation_32767(benchmark::State& state) {
    Fixture& f = fixture();
    const vardex::DxccLookup lookup(vardex::edi_dxcc_lista_toltes(f.dxcc));
    // The lookup and the total are made before the loop, so the figure covers
    // calculate_claimed_results alone.
    const std::string total = vardex::ossz_pontszam_szamolas(f.log);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vardex::calculate_claimed_results(f.log.lines(), lookup, total));
    }
}
BENCHMARK(BM_core_calculation_32767)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_core_report_32767(benchmark::State& state) {
    Fixture& f = fixture();
    const vardex::DxccLookup lookup(vardex::edi_dxcc_lista_toltes(f.dxcc));
    // Only the QSO list of this result goes into the report; the first two arguments there are
    // left empty.
    const auto results = vardex::calculate_claimed_results(f.log.lines(), lookup, "0");
    for (auto _ : state) {
        benchmark::DoNotOptimize(vardex::edi_riport_osszeallitas({}, {}, results.qso_lista));
    }
}
BENCHMARK(BM_core_report_32767)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
