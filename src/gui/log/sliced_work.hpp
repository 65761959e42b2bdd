#pragma once

// Long work on the window's thread (an ADIF import) cut into slices of a few milliseconds, run
// between turns of the event loop: the window answers, paints and reads its sockets between them.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace vardex::gui {

class SlicedWork : public QObject {
    Q_OBJECT
public:
    struct Steps {
        std::function<bool()> step;                   // one unit of work; false when none is left
        std::function<void()> slice_done;             // after each slice: the views catch up
        std::function<void(bool cancelled)> finished; // once, after the last slice or a cancel
    };
    // A slice takes steps until this much time went by.
    static constexpr std::chrono::milliseconds kSliceBudget{3};

    explicit SlicedWork(QObject* parent = nullptr);

    // Runs the first slice at once (a small work ends before start() returns), the rest from the
    // event loop.
    void start(Steps steps);
    // Ends the work where it stands: finished(true) before this returns.
    void cancel();
    // Takes every step left at once and finishes: finished(false) before this returns.
    void finish_now();
    bool running() const { return m_running; }
    // The longest time one slice held the thread, its finishing step included, since the last start.
    std::chrono::nanoseconds longest_slice() const { return m_longest; }

private:
    void run_slice();
    void finish(bool cancelled, const QElapsedTimer& clock);

    Steps m_steps;
    QTimer m_next;
    bool m_running = false;
    std::chrono::nanoseconds m_longest{0};
};

} // namespace vardex::gui
