// The log panel's handlers on a full log (32,767 QSOs) with the session store on and the map
// window open, each followed by the repaint it causes; the look-up behind "ÚJ NÉGYZET" /
// "ÚJ DXCC" on a key stroke; and the start-up of the main window. Times are CPU time.

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/app/app_paths.hpp"
#include "core/text/text.hpp"
#include "gui/app/vardex_form.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/support/scripted_dialogs.hpp"

namespace {

using vardex::gui::Vardex_form;
using vardex::gui::testing::ScriptedClock;
using vardex::gui::testing::ScriptedDialogs;

constexpr int kFullLog = 32767;

std::vector<std::string> full_log() {
    std::vector<std::string> lines;
    lines.reserve(kFullLog);
    for (int i = 1; i <= kFullLog; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "2011-03-%02d/%02d:%02d:%02d", 1 + i / 86400 % 28, i / 3600 % 24,
                      i / 60 % 60, i % 60);
        std::string line = std::string(time) + "=" + vardex::fit("HA" + std::to_string(i), 20) +
                           "=599/0001/JN97KR/.=599/" + vardex::zero_padded(i % 10000, 4) +
                           "=CW =.=00123/00123=" + vardex::zero_padded(i, 5) + "=";
        lines.push_back(std::move(line));
    }
    return lines;
}

struct FullLogForm {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScriptedClock clock;
    std::unique_ptr<Vardex_form> form;

    FullLogForm() {
        form = std::make_unique<Vardex_form>(dir.filePath(QStringLiteral("Vardex")).toStdString(), dialogs,
                                             clock, dir.path().toStdString());
        form->show();
        form->log_panel()->model()->replace(full_log());
        form->log_cmd_Click();
        form->map_cmd_Click();
        QCoreApplication::processEvents();
    }
    QLineEdit* field(const char* name) const {
        return form->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    void select(int row) const {
        auto* list = form->findChild<QAbstractItemView*>(QStringLiteral("log_lista"));
        list->setCurrentIndex(list->model()->index(row, 0));
    }
};

void BM_AddQso(benchmark::State& state) {
    FullLogForm f;
    f.field("log_ido")->setText(QStringLiteral("2011-03-10/12:00:00"));
    f.field("kapott_hivojel_text")->setText(QStringLiteral("HA5NEW"));
    for (auto _ : state) {
        f.form->log_panel()->log_hozzaad_cmd_Click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        f.form->log_panel()->model()->remove(static_cast<int>(f.form->contest_log().size() / 2));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddQso)->Unit(benchmark::kMillisecond);
void BM_ClickOnly(benchmark::State& state) {
    FullLogForm f;
    f.field("log_ido")->setText(QStringLiteral("2011-03-10/12:00:00"));
    f.field("kapott_hivojel_text")->setText(QStringLiteral("HA5NEW"));
    for (auto _ : state) {
        f.form->log_panel()->log_hozzaad_cmd_Click();
        state.PauseTiming();
        QCoreApplication::processEvents();
        f.form->log_panel()->model()->remove(static_cast<int>(f.form->contest_log().size() / 2));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClickOnly)->Unit(benchmark::kMillisecond);

void BM_OverwriteQso(benchmark::State& state) {
    FullLogForm f;
    f.field("log_ido")->setText(QStringLiteral("2011-03-10/12:00:00"));
    for (auto _ : state) {
        f.field("log_sorszam_text")->setText(QStringLiteral("16000"));
        f.dialogs.answers.enqueue(true);
        f.form->log_panel()->log_felulir_cmd_Click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OverwriteQso)->Unit(benchmark::kMillisecond);

void BM_DeleteQso(benchmark::State& state) {
    FullLogForm f;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string line = f.form->contest_log().at(16000);
        f.select(16000);
        f.dialogs.answers.enqueue(true);
        state.ResumeTiming();
        f.form->log_panel()->QSO_torol_cmd_Click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        f.form->log_panel()->model()->add(line);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteQso)->Unit(benchmark::kMillisecond);

// Enter in the locator field: the distance, the check, the add, the fields cleared for the next
// QSO and the repaints, until the panel is ready for the next QSO.
void BM_EnterQso(benchmark::State& state) {
    FullLogForm f;
    f.form->findChild<QComboBox*>(QStringLiteral("mod_combo"))->setCurrentIndex(2);
    QLineEdit* locator = f.field("kapott_QRA_text");
    for (auto _ : state) {
        state.PauseTiming();
        f.field("log_ido")->setText(QStringLiteral("2011-03-10/12:00:00"));
        f.field("kapott_hivojel_text")->setText(QStringLiteral("HA5NEW"));
        locator->setText(QStringLiteral("JN88NE"));
        locator->setFocus();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(locator, Qt::Key_Return);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (f.form->contest_log().size() != kFullLog + 1) {
            state.SkipWithError("Enter did not log the QSO");
            break;
        }
        f.form->log_panel()->model()->remove(static_cast<int>(f.form->contest_log().size() / 2));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterQso)->Unit(benchmark::kMillisecond);

// The first key stroke of the next callsign after a QSO went into the log: the duplicate warning,
// the known locator and the completion list, with the log being kept counted again for them.
void BM_FirstKeyAfterQso(benchmark::State& state) {
    FullLogForm f;
    QLineEdit* callsign = f.field("kapott_hivojel_text");
    callsign->setFocus();
    int changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.form->log_panel()->model()->remove(kFullLog / 2);
        f.form->log_panel()->model()->add(f.form->contest_log().at(kFullLog / 2 + 1));
        callsign->setText(QStringLiteral("HA5"));
        state.ResumeTiming();
        QTest::keyClick(callsign, Qt::Key_N);
        QCoreApplication::processEvents();
        ++changes;
    }
    state.SetLabel(std::to_string(changes) + " changes of the log");
}
BENCHMARK(BM_FirstKeyAfterQso)->Unit(benchmark::kMillisecond);

// One key stroke's look-up of a new square and a new DXCC entity, from the index kept with the log.
void BM_NewSquareOrEntity(benchmark::State& state) {
    FullLogForm f;
    const vardex::WorkedIndex& worked = f.form->log_panel()->model()->worked();
    for (auto _ : state) {
        benchmark::DoNotOptimize(worked.new_square("JN88NE"));
        benchmark::DoNotOptimize(worked.new_entity("OE3ABC"));
    }
}
BENCHMARK(BM_NewSquareOrEntity)->Unit(benchmark::kMicrosecond);

void BM_OpenLogPanel(benchmark::State& state) {
    FullLogForm f;
    for (auto _ : state) {
        f.form->help_cmd_Click();
        f.form->log_cmd_Click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_OpenLogPanel)->Unit(benchmark::kMillisecond);

// First start: the folder tree is made, the bundled DXCC list (beside the program in the build
// tree) is copied into SYSTEM and read.
void BM_StartUp(benchmark::State& state) {
    const std::string program_dir =
        (QCoreApplication::applicationDirPath() + QStringLiteral("/../src/gui")).toStdString();
    state.SetLabel(vardex::find_bundled_dxcc_list(program_dir).empty() ? "without DXCC list"
                                                                       : "with DXCC list");
    for (auto _ : state) {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        ScriptedClock clock;
        Vardex_form form(dir.filePath(QStringLiteral("Vardex")).toStdString(), dialogs, clock, program_dir);
        form.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

} // namespace
