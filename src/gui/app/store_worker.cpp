#include "gui/app/store_worker.hpp"

#include <QMetaObject>

#include <algorithm>
#include <utility>

#include "platform/process.hpp"

namespace vardex::gui {

StoreWorker::~StoreWorker() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void StoreWorker::held(std::chrono::steady_clock::time_point since) {
    m_longest_hold = std::max(m_longest_hold, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                  std::chrono::steady_clock::now() - since));
}

void StoreWorker::start(Job job, Done done) {
    const auto since = std::chrono::steady_clock::now();
    // Every delivery joined the thread before: none is left to join here.
    const std::uint64_t id = ++m_job;
    m_running = true;
    m_done = std::move(done);
    m_thread = std::thread([this, id, job = std::move(job)]() mutable {
        platform::lower_this_thread_priority();
        m_result = job();
        // What the job holds (every line of a load) is freed here, before the window joins.
        job = nullptr;
        QMetaObject::invokeMethod(
            &m_receiver, [this, id] { deliver(id); }, Qt::QueuedConnection);
    });
    held(since);
}

void StoreWorker::deliver(std::uint64_t job) {
    // A delivery for a job finish_now() already took, or for an older one, does nothing.
    if (!m_running || job != m_job) {
        return;
    }
    const auto since = std::chrono::steady_clock::now();
    m_thread.join();
    m_running = false;
    const Done done = std::exchange(m_done, {});
    const StoreResult result = std::move(m_result);
    done(result);
    held(since);
}

void StoreWorker::finish_now() {
    if (m_running) {
        deliver(m_job);
    }
}

} // namespace vardex::gui
