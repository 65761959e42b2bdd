/*
 * Works through a job in short bursts: a zero-interval single-shot timer is armed again after a
 * burst that leaves work over, so waiting events get their turn in between. The first burst runs
 * inside start(), and exhaustion, cancel() and finish_now() all end in finish(), which reports the
 * outcome.
 */
#include "gui/log/sliced_work.hpp"

#include <algorithm>
#include <utility>

namespace vardex::gui {

SlicedWork::SlicedWork(QObject* parent) : QObject(parent) {
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, &SlicedWork::run_slice);
}

void SlicedWork::start(Steps steps) {
    m_steps = std::move(steps);
    m_running = true;
    m_longest = std::chrono::nanoseconds{0};
    run_slice();
}

void SlicedWork::run_slice() {
    if (!m_running) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const auto budget = std::chrono::duration_cast<std::chrono::nanoseconds>(kSliceBudget).count();
    bool more = true;
    // The clock is read only after a step, so one step always runs: with 2 ms steps the slice ends
    // after the second, at 4 ms.
    do {
        more = m_steps.step();
    } while (more && clock.nsecsElapsed() < budget);
    if (m_steps.slice_done) {
        m_steps.slice_done();
    }
    if (!more) {
        finish(false, clock);
        return;
    }
    m_longest = std::max(m_longest, std::chrono::nanoseconds(clock.nsecsElapsed()));
    m_next.start();
}

void SlicedWork::cancel() {
    if (!m_running) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    finish(true, clock);
}

void SlicedWork::finish_now() {
    if (!m_running) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (m_steps.step()) {
    }
    if (m_steps.slice_done) {
        m_steps.slice_done();
    }
    finish(false, clock);
}

void SlicedWork::finish(bool cancelled, const QElapsedTimer& clock) {
    m_next.stop();
    m_running = false;
    // Moved out before the callback, so finished() may call start() without its new steps being
    // wiped.
    const Steps steps = std::exchange(m_steps, {});
    if (steps.finished) {
        steps.finished(cancelled);
    }
    m_longest = std::max(m_longest, std::chrono::nanoseconds(clock.nsecsElapsed()));
}

} // namespace vardex::gui
