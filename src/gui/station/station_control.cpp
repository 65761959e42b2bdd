/*
 * Links the window's thread to a station worker that talks to the devices. Settings, bearings and
 * model requests go down as direct calls on the worker; states, faults and model lists come back
 * through callbacks that copy their data and queue it to this object, which then emits signals.
 * The members are therefore changed on the window's thread only and need no lock. The worker is
 * made once, on demand, and stop() is final: start_worker() does nothing after it.
 */
#include "gui/station/station_control.hpp"

#include <QCoreApplication>
#include <QMetaObject>

#include <clocale>
#include <utility>

#include "station/hamlib_devices.hpp"

namespace vardex::gui {

namespace {

StationModels model_list(const std::vector<station::DeviceModel>& models) {
    StationModels list;
    list.reserve(static_cast<qsizetype>(models.size()));
    for (const auto& model : models) {
        // Maker and name go in through one arg() call, so a place mark such as %2 inside a maker's
        // name is not filled by mistake; the number then takes the place that is left.
        list.append({model.model, QStringLiteral("%1 %2 (%3)") // i18n: maker, model, number
                                      .arg(QString::fromStdString(model.maker).trimmed(),
                                           QString::fromStdString(model.name).trimmed())
                                      .arg(model.model)});
    }
    return list;
}

RadioView radio_view(const station::RadioState& state) {
    return RadioView{device_state(state.enabled, state.connected), state.hz,
                     QString::fromStdString(state.mode), state.reason};
}

RotatorView rotator_view(const station::RotatorState& state) {
    return RotatorView{device_state(state.enabled, state.connected), state.azimuth, state.known,
                       state.reason};
}

} // namespace

DeviceState device_state(bool enabled, bool connected) {
    // Switched off wins over connected: a device that is disabled but still reported as connected
    // shows as off.
    if (!enabled) {
        return DeviceState::off;
    }
    return connected ? DeviceState::connected : DeviceState::not_connected;
}

QString device_reason_text(const station::DeviceReason& reason) {
    using station::DeviceFault;
    // There is no default case, so a compiler that checks enum switches can point out a new fault
    // without a text. The return after the switch covers values outside the enum. The translation
    // context is spelled out because this is a free function without a tr() of its own.
    switch (reason.fault) {
    case DeviceFault::none:
        return {};
    case DeviceFault::no_connection:
        return QCoreApplication::translate("vardex::gui::StationControl", "nincs kapcsolat");
    case DeviceFault::not_open:
        return QCoreApplication::translate("vardex::gui::StationControl", "nincs megnyitva");
    case DeviceFault::no_such_model:
        return QCoreApplication::translate("vardex::gui::StationControl", "nincs ilyen modell (%1)")
            .arg(reason.value);
    case DeviceFault::bad_frequency:
        return QCoreApplication::translate("vardex::gui::StationControl", "értelmetlen frekvencia");
    case DeviceFault::invalid_value:
        return QCoreApplication::translate("vardex::gui::StationControl", "érvénytelen érték");
    case DeviceFault::bad_setting:
        return QCoreApplication::translate("vardex::gui::StationControl", "hibás beállítás");
    case DeviceFault::out_of_memory:
        return QCoreApplication::translate("vardex::gui::StationControl", "elfogyott a memória");
    case DeviceFault::not_supported:
        return QCoreApplication::translate("vardex::gui::StationControl", "nem tudja ezt a műveletet");
    case DeviceFault::no_answer:
        return QCoreApplication::translate("vardex::gui::StationControl", "nem válaszol");
    case DeviceFault::port_unreachable:
        return QCoreApplication::translate("vardex::gui::StationControl", "a port nem érhető el");
    case DeviceFault::internal_error:
        return QCoreApplication::translate("vardex::gui::StationControl", "belső hiba");
    case DeviceFault::bad_answer:
        return QCoreApplication::translate("vardex::gui::StationControl", "hibás válasz");
    case DeviceFault::command_refused:
        return QCoreApplication::translate("vardex::gui::StationControl", "elutasította a parancsot");
    case DeviceFault::truncated:
        return QCoreApplication::translate("vardex::gui::StationControl", "csonka érték");
    case DeviceFault::bad_vfo:
        return QCoreApplication::translate("vardex::gui::StationControl", "hibás VFO");
    case DeviceFault::bus_error:
        return QCoreApplication::translate("vardex::gui::StationControl", "buszhiba");
    case DeviceFault::bus_busy:
        return QCoreApplication::translate("vardex::gui::StationControl", "a busz foglalt");
    case DeviceFault::out_of_range:
        return QCoreApplication::translate("vardex::gui::StationControl", "tartományon kívüli érték");
    case DeviceFault::access_denied:
        return QCoreApplication::translate("vardex::gui::StationControl", "hozzáférés megtagadva");
    case DeviceFault::powered_off:
        return QCoreApplication::translate("vardex::gui::StationControl", "ki van kapcsolva");
    case DeviceFault::unknown_code:
        return QCoreApplication::translate("vardex::gui::StationControl", "ismeretlen hiba (%1)")
            .arg(reason.value);
    }
    return {};
}

QString log_mode_of(const QString& radio_mode) {
    const auto mode = station::log_mode_of(radio_mode.toStdString());
    // Data and size are passed together, so the text needs no closing null. No match gives an
    // empty string.
    return mode ? QString::fromLatin1(mode->data(), static_cast<qsizetype>(mode->size())) : QString();
}

StationControl::StationControl(QObject* parent) : QObject(parent) {
    // Registered so that the types can be carried by queued signal connections, which look them up
    // at run time.
    qRegisterMetaType<vardex::StationSettings>();
    qRegisterMetaType<vardex::gui::StationModels>();
    qRegisterMetaType<vardex::gui::RadioView>();
    qRegisterMetaType<vardex::gui::RotatorView>();
    qRegisterMetaType<vardex::gui::StationDevice>();
}

StationControl::~StationControl() {
    // The callbacks hold this object's address, so the worker must be stopped before the members
    // go.
    stop();
}

void StationControl::use_drivers(std::shared_ptr<station::DeviceDrivers> drivers, station::SteadyClock clock,
                                 int poll_ms) {
    // A running worker already has its drivers and clock, so a later change would not reach it.
    // Null drivers or an empty clock are allowed: start_worker() fills in the defaults.
    Q_ASSERT(!m_worker);
    m_drivers = std::move(drivers);
    m_clock = std::move(clock);
    m_poll_ms = poll_ms;
}

void StationControl::start_worker() {
    // Makes repeated calls harmless, and keeps a late apply() or request_models() from starting a
    // new thread after stop().
    if (m_worker || m_stopped) {
        return;
    }
    if (!m_drivers) {
        // Hamlib switches the numeric locale to "C" around its exchanges and back to the name it
        // saw before, a name the switch itself frees unless it was "C" already (QApplication
        // sets the user's locale). Numbers are written with a point throughout the program
        // anyway, so the numeric part stays "C"; this is done here, before the thread exists.
        std::setlocale(LC_NUMERIC, "C");
        m_drivers = station::hamlib_drivers();
    }
    if (!m_clock) {
        m_clock = &std::chrono::steady_clock::now;
    }
    // The callbacks run on the worker thread and only post to this object; the worker cuts them
    // off in stop(), before this object goes.
    const auto post = [this](auto call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    };
    station::WorkerEvents events;
    events.models_ready = [this, post](const std::vector<station::DeviceModel>& radios,
                                       const std::vector<station::DeviceModel>& rotators) {
        // The lists are converted on the worker's thread and captured by value, because the
        // references may be gone by the time the queued call runs. The members are set before the
        // signal, so a slot can read radio_models() at once.
        post([this, radios = model_list(radios), rotators = model_list(rotators)] {
            m_radio_models = radios;
            m_rotator_models = rotators;
            m_models_loaded = true;
            Q_EMIT models_ready();
        });
    };
    events.radio_changed = [this, post](const station::RadioState& state) {
        post([this, view = radio_view(state)] { Q_EMIT radio_changed(view); });
    };
    events.rotator_changed = [this, post](const station::RotatorState& state) {
        post([this, view = rotator_view(state)] {
            // Set before the signal, so that rotator_connected() already agrees with the view a
            // slot receives.
            m_rotator_connected = view.state == DeviceState::connected;
            Q_EMIT rotator_changed(view);
        });
    };
    events.device_failed = [this, post](station::Device device, const station::DeviceReason& reason) {
        post([this, device, reason] {
            Q_EMIT device_failed(
                device == station::Device::radio ? StationDevice::radio : StationDevice::rotator, reason);
        });
    };
    events.turn_refused = [this, post](const station::DeviceReason& reason) {
        post([this, reason] { Q_EMIT turn_refused(reason); });
    };
    // The drivers are shared with the worker, not handed over. The retry interval comes from
    // m_retry_ms, so a value set before the start counts.
    m_worker = std::make_unique<station::StationWorker>(
        m_drivers, std::move(events),
        station::WorkerTiming{std::chrono::milliseconds(m_poll_ms), std::chrono::milliseconds(m_retry_ms)},
        m_clock);
}

void StationControl::apply(const StationSettings& settings) {
    m_settings = settings;
    // With both devices off no thread is started, but a worker that runs already still gets the
    // settings below, which is how it learns that a device was switched off.
    if (!m_worker && (settings.radio.enabled || settings.rotator.enabled)) {
        start_worker();
    }
    if (m_worker) {
        m_worker->apply(settings);
    }
}

void StationControl::turn_to(int bearing) {
    // Without a worker the bearing is dropped, not kept for later.
    if (m_worker) {
        m_worker->turn_to(bearing);
    }
}

void StationControl::set_retry_interval(int ms) {
    // Kept even without a worker, for start_worker() to pass on.
    m_retry_ms = ms;
    if (m_worker) {
        m_worker->set_retry_interval(std::chrono::milliseconds(ms));
    }
}

void StationControl::request_models() {
    start_worker();
    // The check is needed even after start_worker(), which leaves the pointer null once stop() has
    // been called.
    if (m_worker) {
        m_worker->request_models();
    }
}

void StationControl::stop() {
    // Set even when no worker exists, so none can start later. A second call, such as the
    // destructor's after an explicit stop(), finds no worker and does nothing more.
    m_stopped = true;
    if (m_worker) {
        m_worker->stop();
        m_worker.reset();
    }
}

} // namespace vardex::gui
