// Big work in the main window with the session store on: "ADIF beolvasás" of 10,000 and of 99,999
// records from the click to the summary, with the longest time one slice of it held the window's
// thread and the longest time the store's big write (on its worker thread) held it at once;
// "Lista beolvasás" of 99,999 QSOs; and the time from a key press
// to its character in the callsign field while WSJT-X floods the link with 10,000 datagrams a
// second from another thread on loopback. Times are real time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "core/log/log_file.hpp"
#include "core/wsjtx/wsjtx_message.hpp"
#include "gui/app/vardex_form.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/log/sliced_work.hpp"
#include "gui/support/scripted_dialogs.hpp"
#include "gui/support/test_files.hpp"
#include "gui/wsjtx/wsjtx_bridge.hpp"
#include "gui/wsjtx/wsjtx_link.hpp"
#include "support/adif_records.hpp"
#include "support/log_lines.hpp"

namespace {

using vardex::gui::Vardex_form;
using vardex::gui::testing::ScriptedClock;
using vardex::gui::testing::ScriptedDialogs;
namespace wsjtx = vardex::wsjtx;

struct StoredForm {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScriptedClock clock;
    std::unique_ptr<Vardex_form> form;

    StoredForm() {
        // The bundled DXCC list, as the program has it: every QSO is looked up in it.
        form = std::make_unique<Vardex_form>(dir.filePath(QStringLiteral("Vardex")).toStdString(), dialogs,
                                             clock, VARDEX_BUNDLED_DXCC_DIR);
        form->show();
        field("hivojel_text")->setText(QStringLiteral("HG0VDX"));
        field("QRA_text")->setText(QStringLiteral("JN97LM"));
        field("tx_PBand")->setText(QStringLiteral("145 MHZ"));
        form->log_cmd_Click();
        QCoreApplication::processEvents();
    }
    QLineEdit* field(const char* name) const {
        return form->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    void new_list() {
        dialogs.answers.enqueue(true);
        form->log_panel()->uj_lista_cmd_Click();
        QCoreApplication::processEvents();
    }
    // Clicks "ADIF beolvasás" and turns the event loop until the summary is shown and the store
    // has written the import. Gives the longest time the click or one turn of the event loop held
    // the window's thread, in milliseconds.
    double import(const QString& file) {
        const auto shown = dialogs.messages.size();
        dialogs.files.enqueue(file);
        QElapsedTimer turn;
        turn.start();
        form->log_panel()->adif_load_cmd_Click();
        double longest = static_cast<double>(turn.nsecsElapsed()) / 1e6;
        while (dialogs.messages.size() == shown || form->storing()) {
            turn.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, static_cast<double>(turn.nsecsElapsed()) / 1e6);
        }
        return longest;
    }
    // The longest time the window's thread spent on the store's big writes at once since the
    // window was made: starting one, or taking its result.
    double store_hold_ms() const {
        return std::chrono::duration<double, std::milli>(form->store_longest_hold()).count();
    }
};

void adif_import(benchmark::State& state, int records) {
    StoredForm f;
    const QString file = f.dir.filePath(QStringLiteral("big.adi"));
    vardex::gui::testing::write_bytes(file, vardex::testing::adif_file(records));
    double longest_ms = 0, store_ms = 0, turn_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.new_list();
        state.ResumeTiming();
        const double turn = f.import(file);
        state.PauseTiming();
        if (f.form->contest_log().size() != static_cast<std::size_t>(records)) {
            state.SkipWithError("the import did not take every record");
            break;
        }
        longest_ms = std::max(longest_ms, std::chrono::duration<double, std::milli>(
                                              f.form->log_panel()->import_work()->longest_slice())
                                              .count());
        store_ms = std::max(store_ms, f.store_hold_ms());
        turn_ms = std::max(turn_ms, turn);
        state.ResumeTiming();
    }
    state.counters["longest turn ms"] = turn_ms;
    state.counters["longest slice ms"] = longest_ms;
    state.counters["store hold ms"] = store_ms;
}

void BM_AdifImport10000(benchmark::State& state) {
    adif_import(state, 10000);
}
BENCHMARK(BM_AdifImport10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_AdifImport99999(benchmark::State& state) {
    adif_import(state, 99999);
}
BENCHMARK(BM_AdifImport99999)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// "Lista beolvasás" of 99,999 QSOs: the click, the longest turn of the event loop after it until
// the window shows the loaded log and the store has written it, and the longest time the store's
// write held the window's thread.
void BM_LoadLog99999(benchmark::State& state) {
    StoredForm f;
    std::vector<std::string> lines;
    for (int i = 1; i <= 99999; ++i) {
        vardex::testing::Qso qso;
        qso.callsign = "OK" + std::to_string(i) + "A";
        qso.serial = i;
        lines.push_back(vardex::testing::log_line(qso));
    }
    vardex::OwnStation station;
    station.hivojel_text = "HG0LOAD";
    station.QRA_text = "JN97LM";
    const QString file = f.dir.filePath(QStringLiteral("Vardex/LOG/big.log"));
    vardex::gui::testing::write_bytes(file, vardex::compose_log_file(station, lines));
    double click_ms = 0, store_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.new_list();
        f.dialogs.files.enqueue(file);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        f.form->log_panel()->load_log_cmd_Click();
        click_ms = std::max(click_ms, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        // Each turn of the event loop until the window shows the load and the store has written it.
        do {
            clock.restart();
            QCoreApplication::processEvents();
            store_ms = std::max(store_ms, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        } while (f.form->log_panel()->loading() || f.form->storing());
        if (f.form->contest_log().size() != lines.size()) {
            state.SkipWithError("the load did not take every line");
            break;
        }
    }
    state.counters["click ms"] = click_ms;
    state.counters["longest turn ms"] = store_ms;
    state.counters["store hold ms"] = f.store_hold_ms();
}
BENCHMARK(BM_LoadLog99999)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The event loop turns for `ms` milliseconds.
void turn_for(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents();
    }
}

// A key press posted as the window system posts it, to its character in the field, while a
// thread sends 10,000 decodes a second to the link on loopback.
void BM_TypingDuringFlood(benchmark::State& state) {
    StoredForm f;
    f.form->wsjtx()->apply(vardex::WsjtxSettings{true, "127.0.0.1", 0});
    const quint16 port = f.form->wsjtx()->link()->local_port();
    std::atomic<bool> stop{false};
    std::atomic<long long> sent{0};
    std::thread sender([&] {
        QUdpSocket socket;
        const auto datagram = [](int i) {
            wsjtx::Decode d;
            d.time_msecs = 50'400'000;
            d.mode = "~";
            d.message = "CQ TEST S5" + std::to_string(i % 5000) + "X JN88";
            const std::string bytes =
                wsjtx::encode(wsjtx::Message{3, wsjtx::type_of(wsjtx::Body{d}), "WSJT-X", d});
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        };
        const auto period = std::chrono::microseconds(100); // 10,000 a second
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; !stop; ++i) {
            socket.writeDatagram(datagram(i), QHostAddress::LocalHost, port);
            ++sent;
            next += period;
            std::this_thread::sleep_until(next);
        }
    });
    QLineEdit* callsign = f.field("kapott_hivojel_text");
    callsign->setFocus();
    // The flood under way before the first key.
    turn_for(500);
    double worst_ms = 0;
    int keys = 0;
    for (auto _ : state) {
        if (callsign->text().size() > 8) {
            callsign->clear();
        }
        const QString before = callsign->text();
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::postEvent(
            callsign, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A")));
        while (callsign->text() == before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        worst_ms = std::max(worst_ms, ms);
        ++keys;
        // The operator's next key comes some 50 ms later; the flood goes on meanwhile.
        turn_for(50);
    }
    stop = true;
    sender.join();
    state.counters["worst key ms"] = worst_ms;
    state.counters["datagrams sent"] = static_cast<double>(sent.load());
    state.counters["datagrams read"] = static_cast<double>(f.form->wsjtx()->link()->received());
}
BENCHMARK(BM_TypingDuringFlood)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);

} // namespace
