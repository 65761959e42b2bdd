/*
 * Builds the settings window from the stored values and checks the fields before OK is let
 * through. Radio and rotator share one builder and one set of helpers, each with its own
 * DeviceFields. The model lists come separately through set_models, so chosen_model holds the
 * model until then, and typed_model later settles it against the text in the field. OK closes the
 * window only when models_known and wsjtx_address_usable both pass; settings() and language() then
 * give the result.
 */
#include "gui/station/station_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>

#include "gui/common/outside_text.hpp"
#include "gui/common/text_bridge.hpp"
#include "station/hamlib_devices.hpp"
#include "texts/language.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

// A value from the file is shown as one line of at most this many characters.
constexpr int kShownDetailLength = 200;

} // namespace

namespace {

constexpr std::array kSpeeds{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Stands in for a model's name while the list does not show it: 1035 gives "(1035)", zero or less
// gives an empty text. typed_model compares with the same text, so both rely on this format.
QString model_placeholder(int model) {
    return model > 0 ? QStringLiteral("(%1)").arg(model) : QString();
}

} // namespace

StationDialog::StationDialog(const StationSettings& settings, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("station_dialog"));
    setWindowTitle(tr("Állomás"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("station_ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Mégse"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("station_cancel"));
    // OK leads to the checks and not straight to accept(), so a refused field leaves the window
    // open with the input still in it.
    connect(buttons, &QDialogButtonBox::accepted, this, &StationDialog::accept_if_known);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(device_box(tr("Rádió"), QStringLiteral("radio"), settings.radio, m_radio,
                                 station::kNetRadioModel, QStringLiteral("127.0.0.1:4532")));
    column->addWidget(device_box(tr("Rotor"), QStringLiteral("rotator"), settings.rotator, m_rotator,
                                 station::kNetRotatorModel, QStringLiteral("127.0.0.1:4533")));
    column->addWidget(wsjtx_box(settings.wsjtx));
    column->addWidget(language_box());
    column->addWidget(buttons);
    resize(520, sizeHint().height());
}

// Stores the widgets it makes in `fields`, and a handler below keeps the address of `fields`. It
// therefore has to live as long as the dialog, as m_radio and m_rotator do.
QWidget* StationDialog::device_box(const QString& title, const QString& prefix, const DeviceSettings& device,
                                   DeviceFields& fields, int net_model, const QString& net_port) {
    auto* box = new QGroupBox(title, this);
    fields.enabled = new QCheckBox(tr("Használom"), box);
    fields.enabled->setObjectName(prefix + QStringLiteral("_enabled"));
    fields.enabled->setChecked(device.enabled);

    fields.model = new QComboBox(box);
    fields.model->setObjectName(prefix + QStringLiteral("_model"));
    fields.model->setEditable(true);
    // By default Enter would add a typed text to the list as an entry with no model number behind
    // it, and typed_model would then take it for a match.
    fields.model->setInsertPolicy(QComboBox::NoInsert);
    fields.model->completer()->setFilterMode(Qt::MatchContains);
    fields.model->completer()->setCompletionMode(QCompleter::PopupCompletion);
    fields.model->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    fields.model->setMinimumContentsLength(36);
    fields.model->lineEdit()->setPlaceholderText(tr("Hamlib modellek betöltése..."));
    fields.chosen_model = device.model;
    fields.model->setEditText(model_placeholder(device.model));

    fields.port = new QLineEdit(QString::fromStdString(device.port), box);
    fields.port->setObjectName(prefix + QStringLiteral("_port"));
    fields.port->setPlaceholderText(tr("/dev/ttyUSB0, hálózaton %1").arg(net_port));

    fields.speed = new QComboBox(box);
    fields.speed->setObjectName(prefix + QStringLiteral("_speed"));
    for (const int speed : kSpeeds) {
        fields.speed->addItem(QString::number(speed), speed);
    }
    // A stored speed outside the list, say 14400, gives -1 here. The field then shows 9600, and
    // settings() returns 9600 too.
    const int speed_at = fields.speed->findData(device.speed);
    fields.speed->setCurrentIndex(speed_at >= 0 ? speed_at : fields.speed->findData(9600));

    DeviceFields* picked = &fields;
    // A picked entry is taken over at once, while a text that was only typed waits for
    // typed_model. Index -1 means no current entry and must not wipe the remembered model.
    connect(fields.model, &QComboBox::currentIndexChanged, this, [picked, net_model, net_port](int index) {
        if (index < 0) {
            return;
        }
        picked->chosen_model = picked->model->itemData(index).toInt();
        // The network model needs the daemon's address: offer the usual one.
        if (picked->chosen_model == net_model && picked->port->text().isEmpty()) {
            picked->port->setText(net_port);
        }
    });

    fields.model_error = new QLabel(tr("nincs ilyen modell"), box);
    fields.model_error->setObjectName(prefix + QStringLiteral("_model_error"));
    QPalette red = fields.model_error->palette();
    red.setColor(QPalette::WindowText, QColor(220, 0, 0));
    fields.model_error->setPalette(red);
    fields.model_error->hide();
    connect(fields.model, &QComboBox::editTextChanged, fields.model_error, &QWidget::hide);

    auto* form = new QFormLayout(box);
    form->addRow(fields.enabled);
    form->addRow(tr("Modell:"), fields.model);
    form->addRow(QString(), fields.model_error);
    form->addRow(tr("Port:"), fields.port);
    form->addRow(tr("Sebesség (baud):"), fields.speed);
    return box;
}

void StationDialog::set_models(const StationModels& radios, const StationModels& rotators) {
    fill_models(m_radio, radios);
    fill_models(m_rotator, rotators);
}

void StationDialog::fill_models(DeviceFields& fields, const StationModels& models) {
    const int chosen = fields.chosen_model;
    // The first entry added to an empty combo box becomes the current one. With signals on, that
    // would reach the handler in device_box and overwrite chosen_model with the first model of the
    // list.
    const QSignalBlocker quiet(fields.model);
    fields.model->clear();
    for (const StationModel& model : models) {
        fields.model->addItem(model.text, model.model);
    }
    const int at = fields.model->findData(chosen);
    // With -1 no entry is current and the text is empty, so the bracketed number is put back
    // below. It tells the operator which model was set, though the list does not have it.
    fields.model->setCurrentIndex(at);
    if (at < 0) {
        fields.model->setEditText(model_placeholder(chosen));
    }
    fields.model->lineEdit()->setPlaceholderText(tr("Gépeljen a kereséshez"));
}

// Reads the text in a fixed order: empty, the remembered model, the full text of an entry, a bare
// number. It stores nothing itself; models_known keeps the answer.
std::optional<int> StationDialog::typed_model(const DeviceFields& fields) {
    const QString text = fields.model->currentText().trimmed();
    if (text.isEmpty()) {
        // Nothing picked: a device that is not used needs no model.
        if (fields.enabled->isChecked()) {
            return std::nullopt;
        }
        // An unused device keeps the model it had, even 0, so an empty field does not block OK.
        return fields.chosen_model;
    }
    // The text of the picked entry, or the number alone while the lists are not there yet.
    const bool listed = fields.model->count() == 0 || fields.model->findData(fields.chosen_model) >= 0;
    // "(1035)" passes while the list is empty, but once the list is filled only if 1035 is in it.
    // The second half covers a picked entry, whose number the index handler has already put in
    // chosen_model. The text is compared as well as the index, because it can be edited while the
    // index still points to the old entry.
    if ((text == model_placeholder(fields.chosen_model) && listed) ||
        (fields.model->currentIndex() >= 0 && text == fields.model->itemText(fields.model->currentIndex()))) {
        return fields.chosen_model;
    }
    // MatchFixedString compares the whole text without regard to case, so a part of a name is not
    // enough here.
    const int exact = fields.model->findText(text, Qt::MatchFixedString);
    if (exact >= 0) {
        return fields.model->itemData(exact).toInt();
    }
    bool number = false;
    // A bare number is looked up by model and not by position: "1035" is taken if some entry
    // carries 1035 as its data. While the list is empty nothing is found.
    const int typed = text.toInt(&number);
    if (number && fields.model->findData(typed) >= 0) {
        return typed;
    }
    return std::nullopt;
}

// Besides answering, this writes a model found from typed text into chosen_model, which is what
// settings() reads. The loop goes on after a failure, so both devices are marked in one pass.
bool StationDialog::models_known() {
    bool known = true;
    for (DeviceFields* fields : {&m_radio, &m_rotator}) {
        const std::optional<int> model = typed_model(*fields);
        fields->model_error->setVisible(!model);
        if (model) {
            fields->chosen_model = *model;
        } else {
            known = false;
        }
    }
    return known;
}

// Two tests have to agree: the settings parser must take the line as the file would hold it, and
// the text must be localhost or a numeric address. Other host names fail, as QHostAddress looks
// nothing up. The check runs even when the link is not ticked.
bool StationDialog::wsjtx_address_usable() {
    const QString address = m_wsjtx_address->text().trimmed();
    const std::string bytes = address.toStdString();
    // What the settings file takes back, and what the link can listen on.
    const bool usable = check_station_settings("wsjtx.address=" + bytes + "\n").problems.empty() &&
                        (address == QStringLiteral("localhost") || !QHostAddress(address).isNull());
    m_wsjtx_address_error->setText(usable
                                       ? QString()
                                       : tr("Nem cím: %1 (például 127.0.0.1, vagy csoportcím: 239.255.0.1)")
                                             .arg(shown_outside_bytes(bytes, kShownDetailLength)));
    m_wsjtx_address_error->setVisible(!usable);
    return usable;
}

void StationDialog::accept_if_known() {
    // Both checks run, so every refused field is marked at once.
    const bool address = wsjtx_address_usable();
    // models_known() stands first so that it runs in every case; the other way round, a bad
    // address would cut the expression short and leave wrong models unmarked.
    if (models_known() && address) {
        accept();
    }
}

DeviceSettings StationDialog::device_settings(const DeviceFields& fields) {
    DeviceSettings device;
    device.enabled = fields.enabled->isChecked();
    device.model = fields.chosen_model;
    device.port = fields.port->text().trimmed().toStdString();
    device.speed = fields.speed->currentData().toInt();
    return device;
}

StationSettings StationDialog::settings() const {
    return StationSettings{device_settings(m_radio), device_settings(m_rotator), wsjtx_settings()};
}

QWidget* StationDialog::wsjtx_box(const WsjtxSettings& wsjtx) {
    auto* box = new QGroupBox(QStringLiteral("WSJT-X"), this);
    m_wsjtx_enabled = new QCheckBox(tr("Használom (a WSJT-X naplózott QSO-i a LOG-ba kerülnek)"), box);
    m_wsjtx_enabled->setObjectName(QStringLiteral("wsjtx_enabled"));
    m_wsjtx_enabled->setChecked(wsjtx.enabled);
    m_wsjtx_address = new QLineEdit(QString::fromStdString(wsjtx.address), box);
    m_wsjtx_address->setObjectName(QStringLiteral("wsjtx_address"));
    m_wsjtx_address->setPlaceholderText(tr("127.0.0.1, vagy csoportcím: 239.255.0.1"));
    m_wsjtx_address->setToolTip(tr("A WSJT-X Reporting lapján a UDP Server címe"));
    m_wsjtx_port = new QSpinBox(box);
    m_wsjtx_port->setObjectName(QStringLiteral("wsjtx_port"));
    m_wsjtx_port->setRange(1, 65535);
    m_wsjtx_port->setValue(wsjtx.port);
    // Told as the address is typed: any other address than loopback or a group lets other
    // machines of the network send to the link.
    m_wsjtx_network_note = new QLabel(
        tr("Ez a cím a hálózat felé is megnyitja a kapcsolatot: más gépek is küldhetnek rá."), box);
    m_wsjtx_network_note->setObjectName(QStringLiteral("wsjtx_network_note"));
    m_wsjtx_network_note->setStyleSheet(QStringLiteral("color: #b00000"));
    const auto show_note = [this] {
        m_wsjtx_network_note->setVisible(opens_to_network(m_wsjtx_address->text().trimmed()));
    };
    connect(m_wsjtx_address, &QLineEdit::textChanged, this, show_note);
    // The stored address was set before the connection was made and raised no signal, so the note
    // is brought up to date by hand.
    show_note();
    m_wsjtx_address_error = new QLabel(box);
    m_wsjtx_address_error->setObjectName(QStringLiteral("wsjtx_address_error"));
    m_wsjtx_address_error->setStyleSheet(QStringLiteral("color: #b00000"));
    m_wsjtx_address_error->hide();
    connect(m_wsjtx_address, &QLineEdit::textEdited, m_wsjtx_address_error, &QLabel::hide);
    auto* form = new QFormLayout(box);
    form->addRow(m_wsjtx_enabled);
    form->addRow(tr("Cím:"), m_wsjtx_address);
    form->addRow(m_wsjtx_network_note);
    form->addRow(m_wsjtx_address_error);
    form->addRow(tr("Port:"), m_wsjtx_port);
    return box;
}

bool opens_to_network(const QString& address) {
    const QHostAddress host(address);
    return address != QStringLiteral("localhost") && !host.isNull() && !host.isLoopback() &&
           !host.isMulticast();
}

// A free function has no tr() of its own, so the context is written out; it has to match the
// dialog's class for the translations to be found there.
QString station_problem_text(const StationProblem& problem) {
    const QString detail = shown_outside_bytes(problem.detail, kShownDetailLength);
    switch (problem.kind) {
    case StationProblem::Kind::unreadable:
        return QCoreApplication::translate(
                   "vardex::gui::StationDialog",
                   "A station.txt nem olvasható (%1): a rádió, a rotor és a WSJT-X ki van kapcsolva.")
            .arg(shown_outside(from_core(message_text(problem.unreadable)), kShownDetailLength));
    case StationProblem::Kind::wsjtx_address:
        return QCoreApplication::translate(
                   "vardex::gui::StationDialog",
                   "station.txt: a WSJT-X címe (%1) nem cím: a WSJT-X kapcsolat ki van kapcsolva.")
            .arg(detail);
    case StationProblem::Kind::wsjtx_port:
        return QCoreApplication::translate(
                   "vardex::gui::StationDialog",
                   "station.txt: a WSJT-X portja (%1) nem 1 és 65535 közötti szám: a WSJT-X "
                   "kapcsolat ki van kapcsolva.")
            .arg(detail);
    }
    return {};
}

WsjtxSettings StationDialog::wsjtx_settings() const {
    WsjtxSettings wsjtx;
    wsjtx.enabled = m_wsjtx_enabled->isChecked();
    // As typed: OK takes only an address the settings file and the link take (wsjtx_address_usable).
    wsjtx.address = m_wsjtx_address->text().trimmed().toStdString();
    wsjtx.port = m_wsjtx_port->value();
    return wsjtx;
}

QWidget* StationDialog::language_box() {
    // The title in both languages, so that whoever cannot read the current one finds it.
    auto* box = new QGroupBox(QStringLiteral("Nyelv / Language"), this); // i18n: same in every language
    m_language = new QComboBox(box);
    m_language->setObjectName(QStringLiteral("language"));
    for (const std::string& code : program_languages()) {
        m_language->addItem(QString::fromStdString(language_name(code)), QString::fromStdString(code));
    }
    // Has to follow the loop, since it searches the entries by their data, which is the language
    // code and not the shown name.
    set_language(std::string(message_language()));
    auto* note = new QLabel(tr("Az új nyelv a program következő indításakor lép életbe."), box);
    note->setObjectName(QStringLiteral("language_note"));
    note->setWordWrap(true);
    auto* form = new QFormLayout(box);
    form->addRow(m_language);
    form->addRow(note);
    return box;
}

// A code that is not in the list falls back to the first entry instead of leaving the field blank.
void StationDialog::set_language(const std::string& code) {
    const int at = m_language->findData(QString::fromStdString(code));
    m_language->setCurrentIndex(at >= 0 ? at : 0);
}

std::string StationDialog::language() const {
    return m_language->currentData().toString().toStdString();
}

} // namespace vardex::gui
