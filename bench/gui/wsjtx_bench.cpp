// The WSJT-X link in the main window on a full log (32,767 QSOs after the add): one logged QSO
// from its datagram to the list, the store and the repaint; and decoded stations judged and
// answered with highlights, as a batch the link reads in one turn of the event loop (a turn must
// stay well under a 16 ms frame) and as 1,000 decodes.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/text/text.hpp"
#include "core/wsjtx/wsjtx_message.hpp"
#include "gui/app/vardex_form.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/support/scripted_dialogs.hpp"
#include "gui/wsjtx/wsjtx_bridge.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"

namespace {

using vardex::gui::Vardex_form;
using vardex::gui::testing::ScriptedClock;
using vardex::gui::testing::ScriptedDialogs;
namespace wsjtx = vardex::wsjtx;

constexpr int kLogBeforeAdd = 32766;

std::vector<std::string> full_log() {
    std::vector<std::string> lines;
    lines.reserve(kLogBeforeAdd);
    for (int i = 1; i <= kLogBeforeAdd; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "2011-03-%02d/%02d:%02d:%02d", 1 + i / 86400 % 28, i / 3600 % 24,
                      i / 60 % 60, i % 60);
        // Squares JN00..JN99 and JO00..JO99 worked.
        char locator[8];
        std::snprintf(locator, sizeof locator, "J%c%02dKR", i % 2 == 0 ? 'N' : 'O', i % 100);
        lines.push_back(std::string(time) + "=" + vardex::fit("HA" + std::to_string(i), 20) + "=599/0001/" +
                        locator + "/.=599/" + vardex::zero_padded(i % 10000, 4) +
                        "=CW =.=00123/00123=" + vardex::zero_padded(i, 5) + "=");
    }
    return lines;
}

QByteArray bytes_of(const wsjtx::Message& message) {
    const std::string encoded = wsjtx::encode(message);
    return QByteArray(encoded.data(), static_cast<qsizetype>(encoded.size()));
}

struct LinkedForm {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScriptedClock clock;
    std::unique_ptr<Vardex_form> form;
    QUdpSocket wsjtx; // where the replies go
    vardex::gui::WsjtxLink* link = nullptr;

    LinkedForm() {
        form = std::make_unique<Vardex_form>(dir.filePath(QStringLiteral("Vardex")).toStdString(), dialogs,
                                             clock, dir.path().toStdString());
        form->show();
        form->log_panel()->model()->replace(full_log());
        form->log_cmd_Click();
        form->wsjtx()->apply(vardex::WsjtxSettings{true, "127.0.0.1", 0});
        link = form->wsjtx()->link();
        wsjtx.bind(QHostAddress::LocalHost, 0);
        take(wsjtx::Heartbeat{3, "2.6.1", ""});
        QCoreApplication::processEvents();
    }
    void take(const wsjtx::Body& body) {
        link->take_datagram(bytes_of(wsjtx::Message{3, wsjtx::type_of(body), "WSJT-X", body}),
                            QHostAddress::LocalHost, wsjtx.localPort());
    }
    void drain() {
        while (wsjtx.hasPendingDatagrams()) {
            wsjtx.receiveDatagram();
        }
    }
};

void BM_LoggedQsoOnFullLog(benchmark::State& state) {
    LinkedForm f;
    int n = 0;
    for (auto _ : state) {
        wsjtx::QsoLogged logged;
        logged.time_off = wsjtx::from_utc({2011, 3, 10, 12, 0, 0});
        logged.dx_call = "DL" + std::to_string(++n) + "ABC";
        logged.dx_grid = "JO62";
        logged.mode = "FT8";
        logged.exchange_sent = "570001 JN97LM";
        logged.exchange_received = "550007 JO62QM";
        f.take(logged);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (f.form->contest_log().size() != kLogBeforeAdd + 1U) {
            state.SkipWithError("the QSO was not added");
            break;
        }
        const auto row = f.form->contest_log().find_serial("32767");
        f.form->log_panel()->model()->remove(static_cast<int>(*row));
        QCoreApplication::processEvents();
        f.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoggedQsoOnFullLog)->Unit(benchmark::kMillisecond);

// Decodes of `stations` different callsigns, half of them in the log, some in new squares.
std::vector<wsjtx::Decode> decodes(int count) {
    std::vector<wsjtx::Decode> out;
    for (int i = 0; i < count; ++i) {
        wsjtx::Decode d;
        d.time_msecs = 50'400'000;
        d.snr = -10;
        d.mode = "~";
        const std::string call = i % 2 == 0 ? "HA" + std::to_string(i + 1) : "S5" + std::to_string(i) + "X";
        const std::string square = i % 3 == 0 ? "KP20" : "JN88";
        d.message = "CQ TEST " + call + " " + square;
        out.push_back(std::move(d));
    }
    return out;
}

// One turn of the link's reading: 64 datagrams, each judged and answered when its colours change.
void BM_DecodeBatchOf64(benchmark::State& state) {
    LinkedForm f;
    const std::vector<wsjtx::Decode> batch = decodes(64);
    for (auto _ : state) {
        for (const wsjtx::Decode& d : batch) {
            f.take(d);
        }
        state.PauseTiming();
        // A change of the log clears nothing here; a fresh start lets every station be told again.
        f.form->wsjtx()->apply(vardex::WsjtxSettings{true, "127.0.0.1", 0});
        f.take(wsjtx::Heartbeat{3, "2.6.1", ""});
        f.drain();
        state.ResumeTiming();
    }
    state.counters["highlights sent"] = static_cast<double>(f.link->highlights_sent());
}
BENCHMARK(BM_DecodeBatchOf64)->Unit(benchmark::kMicrosecond);

void BM_ThousandDecodes(benchmark::State& state) {
    LinkedForm f;
    const std::vector<wsjtx::Decode> second = decodes(1000);
    for (auto _ : state) {
        for (const wsjtx::Decode& d : second) {
            f.take(d);
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        f.drain();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandDecodes)->Unit(benchmark::kMillisecond);

// A change of the log with a full highlight book (every station of a long session kept, plain
// ones included): each station is judged again on the next turn of the event loop.
void BM_LogChangeWithFullBook(benchmark::State& state) {
    LinkedForm f;
    for (const wsjtx::Decode& d : decodes(static_cast<int>(wsjtx::HighlightBook::kDefaultLimit))) {
        f.take(d);
    }
    f.drain();
    const std::string line =
        "2011-03-30/12:00:00=DL1ABC              =599/0001/JO62QM/.=599/0001=CW =.=00123/00123=32767=";
    for (auto _ : state) {
        f.form->log_panel()->model()->add(line);
        QCoreApplication::processEvents();
        state.PauseTiming();
        f.form->log_panel()->model()->remove(static_cast<int>(*f.form->contest_log().find_serial("32767")));
        QCoreApplication::processEvents();
        f.drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LogChangeWithFullBook)->Unit(benchmark::kMillisecond);

} // namespace
