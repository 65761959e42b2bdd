/*
 * Runs the radio and the rotator on one thread, so that a device that hangs holds up no caller.
 * The public methods queue commands under Shared's mutex; run() takes them out in order and polls
 * the devices between them. Loop owns the devices and their states, opens what is due, reads it
 * and hands changes to the callbacks through tell(). stop() first sets the flag, then cuts off the
 * callbacks, then waits for the thread and joins or detaches it. Since the thread holds its own
 * share of Shared, a detached one can still finish.
 */
#include "station/station_worker.hpp"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <utility>

namespace vardex::station {

namespace {

// Raised by stop() when its wait runs out and lowered by run() when such a thread ends after all.
// It is atomic because each worker changes it under its own mutex.
std::atomic<int> g_left_behind{0};

} // namespace

namespace detail {
// Declared early because the command queue in Shared names it before its definition.
class Loop;
} // namespace detail

// Everything the thread uses, shared with the worker object and kept alive by the thread itself
// when it is left behind.
struct StationWorker::Shared {
    // Guards commands, finished and left_behind. The atomics may be read without it.
    std::mutex mutex;
    // Serves both directions: the thread waits here for commands, stop() waits here for finished.
    // That is why it is notified with notify_all.
    std::condition_variable wake;
    std::deque<std::function<void(detail::Loop&)>> commands;
    std::atomic_bool stopping{false};
    bool finished = false;
    bool left_behind = false;
    std::atomic<std::uint64_t> polls{0};
    std::atomic<std::int64_t> retry_ms{5000};

    // Callbacks are called under this lock, so stop() can cut them off for good.
    std::mutex events_mutex;
    WorkerEvents events;

    // A callback runs with events_mutex held, so it must not call stop(), which locks the same
    // mutex. It may call apply() or turn_to(): those take only the other mutex, which run() has
    // released by then.
    template <class Call> void tell(Call call) {
        const std::lock_guard lock(events_mutex);
        if (!stopping) {
            call(events);
        }
    }
};

namespace detail {

struct Link {
    DeviceSettings settings;
    bool connected = false;
    // Set once device_failed was sent for the present loss. With tries failing at 0, 5 and 10 s
    // only the first is told; a successful open clears it.
    bool told = false;
    // Starts at the clock's epoch, so a newly enabled device is due at the next poll without
    // waiting for a retry interval.
    std::chrono::steady_clock::time_point next_try{};
};

// The devices and what they show; lives on the worker thread only.
class Loop {
public:
    Loop(std::shared_ptr<StationWorker::Shared> shared, std::shared_ptr<DeviceDrivers> drivers,
         SteadyClock clock)
        : m_shared(std::move(shared)), m_drivers(std::move(drivers)), m_clock(std::move(clock)) {}

    void apply(const StationSettings& settings) {
        // Unchanged settings leave an open connection alone and send no event. A changed one
        // starts from a fresh Link and state, so an old loss or retry time does not carry over;
        // the device object itself is kept and opened again.
        if (settings.radio != m_radio_link.settings) {
            close_radio();
            m_radio_link = Link{};
            m_radio_link.settings = settings.radio;
            m_radio_state = RadioState{};
            m_radio_state.enabled = settings.radio.enabled;
            const RadioState state = m_radio_state;
            m_shared->tell([&](WorkerEvents& e) {
                if (e.radio_changed) {
                    e.radio_changed(state);
                }
            });
        }
        if (settings.rotator != m_rotator_link.settings) {
            close_rotator();
            m_rotator_link = Link{};
            m_rotator_link.settings = settings.rotator;
            m_rotator_state = RotatorState{};
            m_rotator_state.enabled = settings.rotator.enabled;
            m_rotator_published = m_rotator_state;
            const RotatorState state = m_rotator_state;
            m_shared->tell([&](WorkerEvents& e) {
                if (e.rotator_changed) {
                    e.rotator_changed(state);
                }
            });
        }
        // Opens a newly set device at once instead of at the next interval. This pass is not
        // counted in polls().
        poll();
    }

    void list_models() {
        // The lists are collected before tell() takes events_mutex, so slow drivers do not keep
        // that lock from stop().
        const std::vector<DeviceModel> radios = m_drivers->radio_models();
        const std::vector<DeviceModel> rotators = m_drivers->rotator_models();
        m_shared->tell([&](WorkerEvents& e) {
            if (e.models_ready) {
                e.models_ready(radios, rotators);
            }
        });
    }

    void turn_to(int bearing) {
        // A rotator that was never tried has no fault recorded, so no_connection is given; after a
        // loss the reason of that loss is repeated.
        if (!m_rotator_link.connected || !m_rotator) {
            refuse_turn(m_rotator_state.reason.fault == DeviceFault::none
                            ? DeviceReason{DeviceFault::no_connection}
                            : m_rotator_state.reason);
            return;
        }
        // A refused turn counts as a loss: the device is closed and waits for its retry. The
        // events come in the order device_failed, turn_refused, rotator_changed.
        if (!m_rotator->turn_to(bearing)) {
            const DeviceReason reason = m_rotator->last_error();
            drop_rotator();
            refuse_turn(reason);
            publish_rotator(m_rotator_state);
        }
    }

    void poll() {
        if (m_shared->stopping) {
            return;
        }
        poll_radio();
        // Checked again because the radio may have blocked for long, and stop() should not have to
        // wait for the rotator too.
        if (m_shared->stopping) {
            return;
        }
        poll_rotator();
    }

    void close_all() {
        close_radio();
        close_rotator();
    }

private:
    std::chrono::milliseconds retry() const { return std::chrono::milliseconds(m_shared->retry_ms.load()); }

    // Uses the injected clock, while the pace of run() follows the real one. A loss at 10 s with a
    // retry of 5000 ms is due from 15 s on.
    bool due(const Link& link) const {
        return link.settings.enabled && !link.connected && m_clock() >= link.next_try;
    }

    // Counts a loss: tried again after the retry interval, told once until it connects again.
    void lost(Link& link, Device device, const DeviceReason& reason) {
        link.connected = false;
        // The interval is read at the moment of the loss, so a changed one does not move a retry
        // that is already set.
        link.next_try = m_clock() + retry();
        if (!link.told) {
            link.told = true;
            m_shared->tell([&](WorkerEvents& e) {
                if (e.device_failed) {
                    e.device_failed(device, reason);
                }
            });
        }
    }

    void refuse_turn(const DeviceReason& reason) {
        m_shared->tell([&](WorkerEvents& e) {
            if (e.turn_refused) {
                e.turn_refused(reason);
            }
        });
    }

    void close_radio() {
        // The object outlives a loss or a failed open, so close() is also called on a device that
        // is already closed.
        if (m_radio) {
            m_radio->close();
        }
    }
    void close_rotator() {
        if (m_rotator) {
            m_rotator->close();
        }
    }

    void drop_radio() {
        const DeviceReason reason = m_radio->last_error();
        m_radio->close();
        m_radio_state.reason = reason;
        lost(m_radio_link, Device::radio, reason);
    }
    void drop_rotator() {
        const DeviceReason reason = m_rotator->last_error();
        m_rotator->close();
        m_rotator_state.connected = false;
        m_rotator_state.known = false;
        m_rotator_state.reason = reason;
        lost(m_rotator_link, Device::rotator, reason);
    }

    // Opens the radio when it is due and reads it in the same pass. While it is not connected, hz
    // and mode keep their last values.
    void poll_radio() {
        RadioState state = m_radio_state;
        if (due(m_radio_link)) {
            if (!m_radio) {
                m_radio = m_drivers->radio();
            }
            if (m_radio->open(m_radio_link.settings)) {
                m_radio_link.connected = true;
                m_radio_link.told = false;
                state.reason = {};
            } else {
                state.reason = m_radio->last_error();
                lost(m_radio_link, Device::radio, state.reason);
            }
        }
        if (m_radio_link.connected) {
            if (const auto reading = m_radio->read()) {
                state.hz = reading->hz;
                state.mode = reading->mode;
            } else {
                drop_radio();
                state.reason = m_radio_state.reason;
            }
        }
        state.connected = m_radio_link.connected;
        if (state != m_radio_state) {
            m_radio_state = state;
            m_shared->tell([&](WorkerEvents& e) {
                if (e.radio_changed) {
                    e.radio_changed(state);
                }
            });
        }
    }

    void poll_rotator() {
        RotatorState state = m_rotator_state;
        if (due(m_rotator_link)) {
            if (!m_rotator) {
                m_rotator = m_drivers->rotator();
            }
            if (m_rotator->open(m_rotator_link.settings)) {
                m_rotator_link.connected = true;
                m_rotator_link.told = false;
                state.reason = {};
            } else {
                state.reason = m_rotator->last_error();
                lost(m_rotator_link, Device::rotator, state.reason);
            }
        }
        if (m_rotator_link.connected) {
            if (const auto azimuth = m_rotator->azimuth()) {
                state.azimuth = *azimuth;
                state.known = true;
            } else {
                drop_rotator();
                state.reason = m_rotator_state.reason;
            }
        }
        state.connected = m_rotator_link.connected;
        // Only the known flag is cleared; the last azimuth stays in the state, so known must be
        // looked at first.
        if (!state.connected) {
            state.known = false;
        }
        publish_rotator(state);
    }

    void publish_rotator(const RotatorState& state) {
        // Compared with the published copy, because drop_rotator() has already changed
        // m_rotator_state and a comparison with that could miss the loss.
        if (state != m_rotator_published) {
            m_rotator_state = state;
            m_rotator_published = state;
            m_shared->tell([&](WorkerEvents& e) {
                if (e.rotator_changed) {
                    e.rotator_changed(state);
                }
            });
        }
    }

    std::shared_ptr<StationWorker::Shared> m_shared;
    std::shared_ptr<DeviceDrivers> m_drivers;
    SteadyClock m_clock;
    std::unique_ptr<RadioDevice> m_radio;
    std::unique_ptr<RotatorDevice> m_rotator;
    Link m_radio_link;
    Link m_rotator_link;
    RadioState m_radio_state;
    RotatorState m_rotator_state;
    RotatorState m_rotator_published;
};

// The thread's body: commands first, a reading of the devices at every poll interval.
void run(const std::shared_ptr<StationWorker::Shared>& shared, std::shared_ptr<DeviceDrivers> drivers,
         SteadyClock clock, std::chrono::milliseconds poll_every) {
    // Declared before the lock, so it is destroyed after it: the devices' destructors run with the
    // mutex released.
    Loop loop(shared, std::move(drivers), std::move(clock));
    std::unique_lock lock(shared->mutex);
    auto next_poll = std::chrono::steady_clock::now();
    // Commands still queued when stopping is set are not run.
    while (!shared->stopping) {
        if (!shared->commands.empty()) {
            std::function<void(Loop&)> command = std::move(shared->commands.front());
            shared->commands.pop_front();
            // Released while a command or a poll runs, so callers can post and stop() can set its
            // flag even when a device hangs.
            lock.unlock();
            command(loop);
            lock.lock();
            continue;
        }
        if (std::chrono::steady_clock::now() >= next_poll) {
            lock.unlock();
            loop.poll();
            ++shared->polls;
            lock.lock();
            // Counted from the end of the poll, so slow devices cause no backlog: a poll ending at
            // 1200 ms with an interval of 500 ms is followed at 1700 ms.
            next_poll = std::chrono::steady_clock::now() + poll_every;
            continue;
        }
        // Needs no predicate: after any wake the loop checks the flag, the queue and the time
        // again.
        shared->wake.wait_until(lock, next_poll);
    }
    lock.unlock();
    loop.close_all();
    lock.lock();
    shared->finished = true;
    // Set by stop() under the same mutex as finished, so either stop() sees the end or this thread
    // sees that it was left, never both.
    if (shared->left_behind) {
        --g_left_behind;
    }
    shared->wake.notify_all();
}

} // namespace detail

StationWorker::StationWorker(std::shared_ptr<DeviceDrivers> drivers, WorkerEvents events, WorkerTiming timing,
                             SteadyClock clock)
    : m_shared(std::make_shared<Shared>()) {
    // Needs no lock, since the thread does not exist yet.
    m_shared->events = std::move(events);
    m_shared->retry_ms = timing.retry.count();
    // The thread holds its own share of everything: it may outlive this object.
    m_thread = std::thread([shared = m_shared, drivers = std::move(drivers), clock = std::move(clock),
                            poll = timing.poll] { detail::run(shared, drivers, clock, poll); });
}

StationWorker::~StationWorker() {
    stop();
}

namespace {

// Returns without waiting for the device. After stop() a command is still queued, but nothing runs
// it.
void post(StationWorker::Shared& shared, std::function<void(detail::Loop&)> command) {
    {
        const std::lock_guard lock(shared.mutex);
        shared.commands.push_back(std::move(command));
    }
    shared.wake.notify_all();
}

} // namespace

void StationWorker::apply(const StationSettings& settings) {
    post(*m_shared, [settings](detail::Loop& loop) { loop.apply(settings); });
}

void StationWorker::turn_to(int bearing) {
    post(*m_shared, [bearing](detail::Loop& loop) { loop.turn_to(bearing); });
}

void StationWorker::request_models() {
    post(*m_shared, [](detail::Loop& loop) { loop.list_models(); });
}

void StationWorker::set_retry_interval(std::chrono::milliseconds retry) {
    m_shared->retry_ms = retry.count();
}

std::uint64_t StationWorker::polls() const {
    return m_shared->polls;
}

bool StationWorker::stop(std::chrono::milliseconds wait) {
    // After the first stop the thread is no longer joinable, so a later call, such as the
    // destructor's, does nothing.
    if (!m_thread.joinable()) {
        return true;
    }
    {
        // The flag is atomic, yet set under the mutex: otherwise the thread could check it, miss
        // the notification and sleep until its next poll.
        const std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    m_shared->wake.notify_all();
    {
        // Waits for a callback under way; none starts afterwards.
        const std::lock_guard lock(m_shared->events_mutex);
        // Also destroys what the callbacks captured, so a thread left behind holds none of it.
        m_shared->events = WorkerEvents{};
    }
    bool ended = false;
    {
        std::unique_lock lock(m_shared->mutex);
        ended = m_shared->wake.wait_for(lock, wait, [this] { return m_shared->finished; });
        if (!ended) {
            m_shared->left_behind = true;
            ++g_left_behind;
        }
    }
    if (ended) {
        m_thread.join();
    } else {
        // A std::thread destroyed while joinable would terminate the program.
        m_thread.detach();
    }
    return ended;
}

int workers_left_behind() {
    return g_left_behind;
}

int finish_main(int code) {
    if (workers_left_behind() > 0) {
        // _Exit need not write out buffered output, so it is flushed first.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace vardex::station
