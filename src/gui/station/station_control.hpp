#pragma once

// The radio and the rotator seen from the window. Every device call runs on the station worker's
// thread; the window only sends it settings and bearings and gets back what the devices show, so
// a radio that does not answer, a slow serial port or a daemon that is gone never stops the
// window or the clock. The worker starts only when a device is switched on or the model lists
// are asked for.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <mutex>

#include "core/station/station_settings.hpp"
#include "station/station_worker.hpp"

namespace vardex::gui {

struct StationModel {
    int model = 0;
    QString text; // "Maker Name (number)", for the pick list
};
using StationModels = QList<StationModel>;

// Where a device stands: switched off in the settings, connected, or switched on and not reached
// (not yet, or not any more). The window makes the words for it where it shows them.
enum class DeviceState { off, connected, not_connected };

// The state of a device that is switched on or off and connected or not.
DeviceState device_state(bool enabled, bool connected);

// What one device shows in the top strip.
struct RadioView {
    DeviceState state = DeviceState::off;
    quint64 hz = 0;
    QString mode;                 // Hamlib's name
    station::DeviceReason reason; // why it is not connected, once it was tried
};

struct RotatorView {
    DeviceState state = DeviceState::off;
    double azimuth = 0.0;
    bool known = false; // an azimuth has been read since connecting
    station::DeviceReason reason;
};

// The operator's words for why a device can not be used ("nem válaszol"); empty for none.
QString device_reason_text(const station::DeviceReason& reason);

enum class StationDevice { radio, rotator };

// The log's mode for the radio's mode name ("USB" is "SSB"); empty for a mode the log does not know.
QString log_mode_of(const QString& radio_mode);

// Lives on the window's thread: starts the worker when needed, keeps the settings and the model
// lists.
class StationControl : public QObject {
    Q_OBJECT
public:
    // How often the devices are read, and how often one that can not be reached is tried again.
    static constexpr int kPollMs = 500;
    static constexpr int kRetryMs = 5000;

    explicit StationControl(QObject* parent = nullptr);
    ~StationControl() override;

    // The devices and the clock the worker uses (Hamlib's and the steady clock unless set); only
    // before the worker has started.
    void use_drivers(std::shared_ptr<station::DeviceDrivers> drivers, station::SteadyClock clock,
                     int poll_ms = kPollMs);

    const StationSettings& settings() const { return m_settings; }
    void apply(const StationSettings& settings);
    void turn_to(int bearing);
    void set_retry_interval(int ms);
    // Loads the model lists on the worker (models_ready), starting it if needed.
    void request_models();

    const StationModels& radio_models() const { return m_radio_models; }
    const StationModels& rotator_models() const { return m_rotator_models; }
    bool models_loaded() const { return m_models_loaded; }

    // Whether the worker thread runs, and its passes of reading the devices so far.
    bool running() const { return m_worker != nullptr; }
    std::uint64_t polls() const { return m_worker ? m_worker->polls() : 0; }
    // The rotator as last told by the worker.
    bool rotator_connected() const { return m_rotator_connected; }

    // Closes the devices and ends the worker, waiting at most the worker's stop bound; a device
    // that hangs leaves the worker behind (it owns all it uses). Nothing is told afterwards.
    void stop();

Q_SIGNALS:
    void models_ready();
    void radio_changed(const vardex::gui::RadioView& view);
    void rotator_changed(const vardex::gui::RotatorView& view);
    void device_failed(vardex::gui::StationDevice device, const vardex::station::DeviceReason& reason);
    void turn_refused(const vardex::station::DeviceReason& reason);

private:
    void start_worker();

    StationSettings m_settings;
    StationModels m_radio_models;
    StationModels m_rotator_models;
    bool m_models_loaded = false;
    bool m_rotator_connected = false;
    bool m_stopped = false;
    int m_retry_ms = kRetryMs;
    int m_poll_ms = kPollMs;
    std::shared_ptr<station::DeviceDrivers> m_drivers;
    station::SteadyClock m_clock;
    std::unique_ptr<station::StationWorker> m_worker;
};

} // namespace vardex::gui

Q_DECLARE_METATYPE(vardex::StationSettings)
Q_DECLARE_METATYPE(vardex::gui::StationModels)
Q_DECLARE_METATYPE(vardex::gui::RadioView)
Q_DECLARE_METATYPE(vardex::gui::RotatorView)
Q_DECLARE_METATYPE(vardex::gui::StationDevice)
