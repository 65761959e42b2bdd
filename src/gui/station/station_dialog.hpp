#pragma once

// "Állomás": the radio's and the rotator's settings. Each device has a box to use it, its Hamlib
// model (picked from Hamlib's own list, found by typing any part of its name or number), its port
// (a device path, or host:port for the network models) and its serial speed. The window opens
// without blocking the program; OK hands the settings over with accepted(), and is refused with
// "nincs ilyen modell" beside a model name that matches none of the list, and with "Nem cím"
// beside a WSJT-X address the link can not use.

#include <QDialog>

#include <optional>
#include <string>

#include "core/station/station_settings.hpp"
#include "gui/station/station_control.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace vardex::gui {

// What the operator is told of a refused part of station.txt.
QString station_problem_text(const StationProblem& problem);

// Whether the link would listen beyond this machine on the address: one that is neither a
// loopback address ("localhost" included) nor a multicast group.
bool opens_to_network(const QString& address);

class StationDialog : public QDialog {
    Q_OBJECT
public:
    StationDialog(const StationSettings& settings, QWidget* parent = nullptr);

    // Fills the model lists (they may come later than the window, loaded on the worker thread).
    void set_models(const StationModels& radios, const StationModels& rotators);

    // The settings as they stand in the fields.
    StationSettings settings() const;

    // Whether both model fields name a model of the lists; marks those that do not.
    bool models_known();

    // The language row: every language the program speaks, `code` picked.
    void set_language(const std::string& code);
    std::string language() const;

private:
    struct DeviceFields {
        QCheckBox* enabled = nullptr;
        QComboBox* model = nullptr;
        QLineEdit* port = nullptr;
        QComboBox* speed = nullptr;
        QLabel* model_error = nullptr;
        int chosen_model = 0;
    };

    QWidget* device_box(const QString& title, const QString& prefix, const DeviceSettings& device,
                        DeviceFields& fields, int net_model, const QString& net_port);
    static void fill_models(DeviceFields& fields, const StationModels& models);
    static DeviceSettings device_settings(const DeviceFields& fields);
    // The model the field names; nothing when its text matches no model.
    static std::optional<int> typed_model(const DeviceFields& fields);
    void accept_if_known();

    DeviceFields m_radio;
    DeviceFields m_rotator;

    // The WSJT-X link: used or not, the address it sends to and the port.
    QWidget* wsjtx_box(const WsjtxSettings& wsjtx);
    WsjtxSettings wsjtx_settings() const;
    // Whether the typed address is one the link can use; marks it when not.
    bool wsjtx_address_usable();
    QLabel* m_wsjtx_address_error = nullptr;
    QCheckBox* m_wsjtx_enabled = nullptr;
    QLineEdit* m_wsjtx_address = nullptr;
    QLabel* m_wsjtx_network_note = nullptr;
    QSpinBox* m_wsjtx_port = nullptr;

    // "Nyelv / Language": the language of the program's texts from its next start.
    QWidget* language_box();
    QComboBox* m_language = nullptr;
};

} // namespace vardex::gui
