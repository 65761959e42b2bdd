#include "gui/station/station_control.hpp"

#include <QThread>
#include <QTimer>

#include <clocale>
#include <utility>

#include "station/hamlib_devices.hpp"

namespace vardex::gui {

namespace {

StationModels model_list(const std::vector<station::DeviceModel>& models) {
    StationModels list;
    list.reserve(static_cast<qsizetype>(models.size()));
    for (const auto& model : models) {
        list.append({model.model, QStringLiteral("%1 %2 (%3)")
                                      .arg(QString::fromStdString(model.maker).trimmed(),
                                           QString::fromStdString(model.name).trimmed())
                                      .arg(model.model)});
    }
    return list;
}

void register_types() {
    qRegisterMetaType<vardex::StationSettings>();
    qRegisterMetaType<vardex::gui::StationModels>();
    qRegisterMetaType<vardex::gui::RadioView>();
    qRegisterMetaType<vardex::gui::RotatorView>();
    qRegisterMetaType<vardex::gui::StationDevice>();
}

} // namespace

StationWorker::StationWorker(std::shared_ptr<const std::atomic_bool> stopping)
    : m_stopping(std::move(stopping)), m_radio(std::make_unique<station::Radio>()),
      m_rotator(std::make_unique<station::Rotator>()) {}

// Runs on the worker thread after its loop has ended: the devices are closed there.
StationWorker::~StationWorker() = default;

void StationWorker::start(int poll_ms, int retry_ms) {
    station::silence_hamlib();
    m_retry = std::chrono::milliseconds(retry_ms);
    const StationModels radios = model_list(station::radio_models());
    const StationModels rotators = model_list(station::rotator_models());
    Q_EMIT models_ready(radios, rotators);
    m_timer = new QTimer(this);
    m_timer->setInterval(poll_ms);
    connect(m_timer, &QTimer::timeout, this, &StationWorker::poll);
    m_timer->start();
}

void StationWorker::set_retry_interval(int ms) {
    m_retry = std::chrono::milliseconds(ms);
}

void StationWorker::apply(const vardex::StationSettings& settings) {
    if (settings.radio != m_radio_link.settings) {
        m_radio->close();
        m_radio_link = Link{};
        m_radio_link.settings = settings.radio;
        m_radio_view = RadioView{};
        m_radio_view.enabled = settings.radio.enabled;
        Q_EMIT radio_changed(m_radio_view);
    }
    if (settings.rotator != m_rotator_link.settings) {
        m_rotator->close();
        m_rotator_link = Link{};
        m_rotator_link.settings = settings.rotator;
        m_rotator_view = RotatorView{};
        m_rotator_view.enabled = settings.rotator.enabled;
        Q_EMIT rotator_changed(m_rotator_view);
    }
    poll();
}

void StationWorker::turn_to(int bearing) {
    if (*m_stopping || !m_rotator_link.connected) {
        return;
    }
    if (!m_rotator->turn_to(bearing)) {
        drop(m_rotator_link, StationDevice::rotator, *m_rotator);
        m_rotator_view.connected = false;
        Q_EMIT rotator_changed(m_rotator_view);
    }
}

void StationWorker::poll() {
    if (*m_stopping) {
        return;
    }
    poll_radio();
    if (*m_stopping) {
        return;
    }
    poll_rotator();
}

// Whether a device that is not connected should be tried now.
bool StationWorker::due(Link& link) {
    return link.settings.enabled && !link.connected && std::chrono::steady_clock::now() >= link.next_try;
}

void StationWorker::lost(Link& link, StationDevice device, const std::string& reason) {
    link.connected = false;
    link.next_try = std::chrono::steady_clock::now() + m_retry;
    if (!link.told) {
        link.told = true;
        Q_EMIT device_failed(device, QString::fromStdString(reason));
    }
}

template <class Device>
void StationWorker::reconnect_when_due(Link& link, StationDevice device, Device& handle) {
    if (!due(link)) {
        return;
    }
    if (handle.open(link.settings)) {
        link.connected = true;
        link.told = false;
    } else {
        lost(link, device, handle.last_error());
    }
}

template <class Device> void StationWorker::drop(Link& link, StationDevice device, Device& handle) {
    const std::string reason = handle.last_error();
    handle.close();
    lost(link, device, reason);
}

void StationWorker::poll_radio() {
    reconnect_when_due(m_radio_link, StationDevice::radio, *m_radio);
    RadioView view = m_radio_view;
    view.connected = m_radio_link.connected;
    if (m_radio_link.connected) {
        if (const auto reading = m_radio->read()) {
            view.hz = reading->hz;
            view.mode = QString::fromStdString(reading->mode);
        } else {
            drop(m_radio_link, StationDevice::radio, *m_radio);
            view.connected = false;
        }
    }
    if (view.connected != m_radio_view.connected || view.hz != m_radio_view.hz ||
        view.mode != m_radio_view.mode) {
        m_radio_view = view;
        Q_EMIT radio_changed(view);
    }
}

void StationWorker::poll_rotator() {
    reconnect_when_due(m_rotator_link, StationDevice::rotator, *m_rotator);
    RotatorView view = m_rotator_view;
    view.connected = m_rotator_link.connected;
    if (m_rotator_link.connected) {
        if (const auto azimuth = m_rotator->azimuth()) {
            view.azimuth = *azimuth;
            view.known = true;
        } else {
            drop(m_rotator_link, StationDevice::rotator, *m_rotator);
            view.connected = false;
        }
    }
    if (!view.connected) {
        view.known = false;
    }
    if (view.connected != m_rotator_view.connected || view.known != m_rotator_view.known ||
        view.azimuth != m_rotator_view.azimuth) {
        m_rotator_view = view;
        Q_EMIT rotator_changed(view);
    }
}

StationControl::StationControl(QObject* parent) : QObject(parent) {
    register_types();
    // Hamlib switches the numeric locale to "C" around its exchanges and back to the name it
    // saw before, a name the switch itself frees unless it was "C" already (QApplication sets
    // the user's locale). Numbers are written with a point throughout the program anyway, so the
    // numeric part stays "C"; this is done here, before the worker thread exists.
    std::setlocale(LC_NUMERIC, "C");
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("station"));
    m_worker = new StationWorker(m_stopping);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &StationWorker::models_ready, this,
            [this](const StationModels& radios, const StationModels& rotators) {
                m_radio_models = radios;
                m_rotator_models = rotators;
                m_models_loaded = true;
                Q_EMIT models_ready();
            });
    connect(m_worker, &StationWorker::radio_changed, this, &StationControl::radio_changed);
    connect(m_worker, &StationWorker::rotator_changed, this, &StationControl::rotator_changed);
    connect(m_worker, &StationWorker::device_failed, this, &StationControl::device_failed);
    m_thread->start();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->start(kPollMs, kRetryMs); }, Qt::QueuedConnection);
}

StationControl::~StationControl() {
    stop();
}

void StationControl::apply(const StationSettings& settings) {
    m_settings = settings;
    if (m_worker != nullptr) {
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker, settings] { worker->apply(settings); }, Qt::QueuedConnection);
    }
}

void StationControl::turn_to(int bearing) {
    if (m_worker != nullptr) {
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker, bearing] { worker->turn_to(bearing); }, Qt::QueuedConnection);
    }
}

void StationControl::set_retry_interval(int ms) {
    if (m_worker != nullptr) {
        QMetaObject::invokeMethod(
            m_worker, [worker = m_worker, ms] { worker->set_retry_interval(ms); }, Qt::QueuedConnection);
    }
}

void StationControl::stop() {
    if (m_thread == nullptr) {
        return;
    }
    *m_stopping = true;
    disconnect(m_worker, nullptr, this, nullptr);
    m_thread->quit();
    if (m_thread->wait(kStopWaitMs)) {
        delete m_thread;
    } else {
        // A device hangs inside Hamlib past its timeout: the worker is left to finish on its own
        // (it touches nothing of the window) rather than holding up the exit.
        connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    }
    m_thread = nullptr;
    m_worker = nullptr;
}

} // namespace vardex::gui
