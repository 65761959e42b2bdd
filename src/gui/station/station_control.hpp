#pragma once

// The radio and the rotator seen from the window. Every Hamlib call runs on one worker thread;
// the window only sends it settings and bearings and gets back what the devices show, so a radio
// that does not answer, a slow serial port or a daemon that is gone never stops the window or
// the clock. A device that can not be reached is tried again at a slow pace in the background.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <memory>

#include "core/station/station_settings.hpp"

class QThread;
class QTimer;

namespace vardex::station {
class Radio;
class Rotator;
} // namespace vardex::station

namespace vardex::gui {

struct StationModel {
    int model = 0;
    QString text; // "Maker Name (number)", for the pick list
};
using StationModels = QList<StationModel>;

// What one device shows in the top strip.
struct RadioView {
    bool enabled = false;
    bool connected = false;
    quint64 hz = 0;
    QString mode; // Hamlib's name
};

struct RotatorView {
    bool enabled = false;
    bool connected = false;
    double azimuth = 0.0;
    bool known = false; // an azimuth has been read since connecting
};

enum class StationDevice { radio, rotator };

// Lives on the worker thread; every slot runs there.
class StationWorker : public QObject {
    Q_OBJECT
public:
    explicit StationWorker(std::shared_ptr<const std::atomic_bool> stopping);
    ~StationWorker() override;

public Q_SLOTS:
    void start(int poll_ms, int retry_ms);
    void apply(const vardex::StationSettings& settings);
    void turn_to(int bearing);
    void set_retry_interval(int ms);

Q_SIGNALS:
    void models_ready(const vardex::gui::StationModels& radios, const vardex::gui::StationModels& rotators);
    void radio_changed(const vardex::gui::RadioView& view);
    void rotator_changed(const vardex::gui::RotatorView& view);
    // Once for each loss: the device could not be reached, or stopped answering.
    void device_failed(vardex::gui::StationDevice device, const QString& reason);

private:
    struct Link {
        DeviceSettings settings;
        bool connected = false;
        bool told = false;
        std::chrono::steady_clock::time_point next_try{};
    };

    void poll();
    void poll_radio();
    void poll_rotator();
    bool due(Link& link);
    void lost(Link& link, StationDevice device, const std::string& reason);
    // Opens a device whose retry is due; a failure counts as a loss.
    template <class Device> void reconnect_when_due(Link& link, StationDevice device, Device& handle);
    // Closes a device that stopped answering and counts the loss.
    template <class Device> void drop(Link& link, StationDevice device, Device& handle);

    std::shared_ptr<const std::atomic_bool> m_stopping;
    std::unique_ptr<station::Radio> m_radio;
    std::unique_ptr<station::Rotator> m_rotator;
    Link m_radio_link;
    Link m_rotator_link;
    RadioView m_radio_view;
    RotatorView m_rotator_view;
    QTimer* m_timer = nullptr;
    std::chrono::milliseconds m_retry{5000};
};

// Lives on the window's thread: owns the worker thread, keeps the settings and the model lists.
class StationControl : public QObject {
    Q_OBJECT
public:
    // How often the devices are read, and how often one that can not be reached is tried again.
    static constexpr int kPollMs = 500;
    static constexpr int kRetryMs = 5000;
    // How long closing waits for a device that hangs before leaving the worker behind.
    static constexpr int kStopWaitMs = 3000;

    explicit StationControl(QObject* parent = nullptr);
    ~StationControl() override;

    const StationSettings& settings() const { return m_settings; }
    void apply(const StationSettings& settings);
    void turn_to(int bearing);
    void set_retry_interval(int ms);

    const StationModels& radio_models() const { return m_radio_models; }
    const StationModels& rotator_models() const { return m_rotator_models; }
    bool models_loaded() const { return m_models_loaded; }

    // Stops polling, closes the devices and joins the worker, waiting at most kStopWaitMs.
    void stop();

Q_SIGNALS:
    void models_ready();
    void radio_changed(const vardex::gui::RadioView& view);
    void rotator_changed(const vardex::gui::RotatorView& view);
    void device_failed(vardex::gui::StationDevice device, const QString& reason);

private:
    StationSettings m_settings;
    StationModels m_radio_models;
    StationModels m_rotator_models;
    bool m_models_loaded = false;
    // Shared with the worker, which may outlive this object when a device hangs at closing.
    std::shared_ptr<std::atomic_bool> m_stopping = std::make_shared<std::atomic_bool>(false);
    QThread* m_thread = nullptr;
    StationWorker* m_worker = nullptr;
};

} // namespace vardex::gui

Q_DECLARE_METATYPE(vardex::StationSettings)
Q_DECLARE_METATYPE(vardex::gui::StationModels)
Q_DECLARE_METATYPE(vardex::gui::RadioView)
Q_DECLARE_METATYPE(vardex::gui::RotatorView)
Q_DECLARE_METATYPE(vardex::gui::StationDevice)
