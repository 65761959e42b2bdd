#pragma once

// The session store's big write (an import's lines, a loaded log) on a thread of its own, one at a
// time, so that the window's thread never waits on its inserts, its commit or the checkpoint after
// it. The result comes back to the window's thread through its event loop.

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "session/session_store.hpp"

namespace vardex::gui {

class StoreWorker {
public:
    using Job = std::function<StoreResult()>;             // runs on the worker thread
    using Done = std::function<void(const StoreResult&)>; // runs on the window's thread

    StoreWorker() = default;
    // Waits for a job still running; its result is not delivered.
    ~StoreWorker();
    StoreWorker(const StoreWorker&) = delete;
    StoreWorker& operator=(const StoreWorker&) = delete;

    // Starts `job` on the worker thread; `done` gets its result from the event loop. Never while
    // running().
    void start(Job job, Done done);
    // From start() until `done` has run.
    bool running() const { return m_running; }
    // Waits for the running job and runs `done` before this returns; the delivery already on its way
    // through the event loop then does nothing.
    void finish_now();
    // The longest time the window's thread spent on a job at once, since the worker was made:
    // starting it, or taking its result with `done`.
    std::chrono::nanoseconds longest_hold() const { return m_longest_hold; }

private:
    void deliver(std::uint64_t job);
    void held(std::chrono::steady_clock::time_point since);

    QObject m_receiver; // where the worker's deliveries go; none reaches a worker gone
    std::thread m_thread;
    std::uint64_t m_job = 0; // the running or the last job
    bool m_running = false;
    StoreResult m_result; // written by the worker, read after it was joined
    Done m_done;
    std::chrono::nanoseconds m_longest_hold{0};
};

} // namespace vardex::gui
