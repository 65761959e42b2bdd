/*
 * Builds the strip's three rows of widgets and turns application state into what they show. The
 * constructor runs the row builders first, because they fill the member pointers that the tab
 * order, the connections and the first show calls then use. Edits of the own-station fields leave
 * as own_station_changed(), while device states come in through the show methods. The radio's last
 * view is kept in m_radio, so the band check can run again when either the radio or the band text
 * changes. Texts cross between the widgets and the core through from_core() and to_core().
 */
#include "gui/app/top_strip.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "core/edi/bands.hpp"
#include "core/log/entry_rules.hpp"
#include "gui/common/fixed_font.hpp"
#include "gui/common/key_filters.hpp"
#include "gui/common/text_bridge.hpp"

namespace vardex::gui {

namespace {

// The buddy may be null: the device row has only a label to point at, which takes no input.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The width is a lower bound in pixels, so the layout may still make the field wider.
QLineEdit* text_field(const QString& name, int width, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMinimumWidth(width);
    return field;
}

} // namespace

QIcon quit_icon() {
    QPixmap picture(40, 40);
    // A new pixmap has undefined content, so the corners outside the disc must be cleared first.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 30, 30));
    painter.setPen(QPen(QColor(110, 0, 0), 2));
    painter.drawEllipse(QRectF(3, 3, 34, 34));
    // A power sign: an open ring and a bar.
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // ring starts at 120° and spans 300°, ending at 420°, which is 60°: the gap from 60° to 120°
    // is centred on the top, where the bar at x = 20 passes through.
    painter.drawArc(QRectF(11, 12, 18, 18), 120 * 16, 300 * 16);
    painter.drawLine(QPointF(20, 9), QPointF(20, 20));
    // Painting ends before the icon takes its copy of the pixmap.
    painter.end();
    return QIcon(picture);
}

TopStrip::TopStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("top_strip"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(build_command_row());
    layout->addLayout(build_station_row());
    layout->addLayout(build_device_row());

    // The clock first, then the strip in reading order.
    const QList<QWidget*> order = {
        m_pontos_ido,   m_adatlap_cmd, m_log_cmd,     m_jegyzokonyv_cmd, m_help_cmd, m_map_cmd,    m_quit,
        m_hivojel_text, m_QRA_text,    m_kezelo_text, m_sex_combo,       m_tx_PBand, m_station_cmd};
    // Each step links one neighbouring pair, so the list alone decides the order. The turn button
    // is not in it because its focus policy takes no focus.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    // textChanged also fires for setText(), so form_inic() and set_own_station() raise the signal
    // for each field whose text really changes, and a listener may see a station that is only
    // partly filled in.
    for (auto* field : {m_hivojel_text, m_QRA_text, m_kezelo_text, m_tx_PBand}) {
        connect(field, &QLineEdit::textChanged, this, &TopStrip::own_station_changed);
    }
    // The combo box is editable; its text signal covers a typed value as well as a picked one.
    connect(m_sex_combo, &QComboBox::currentTextChanged, this, &TopStrip::own_station_changed);
    // This is the band field's second connection and runs after the one above: while
    // own_station_changed() is being handled, radio_out_of_band() still holds the result for the
    // previous band text.
    connect(m_tx_PBand, &QLineEdit::textChanged, this, &TopStrip::show_band_check);
    // The default views go through the same methods as later reports, so captions, texts, colours
    // and the turn button agree before any device has reported.
    show_radio(RadioView{});
    show_rotator(RotatorView{});
    set_changed_indicator(false);
}

// The clock, the panel buttons, the unsaved-changes indicator and the quit button.
QHBoxLayout* TopStrip::build_command_row() {
    auto* row = new QHBoxLayout;
    m_pontos_ido = new QLineEdit(this);
    m_pontos_ido->setObjectName(QStringLiteral("pontos_ido"));
    // The mask takes digits only, in the shape that Vardex_form::Timer1_Timer() writes
    // ("yyyy-MM-dd/HH:mm:ss"); the two formats must change together.
    m_pontos_ido->setInputMask(QStringLiteral("0000-00-00/00:00:00;_"));
    m_pontos_ido->setReadOnly(true);
    const QFont clock_font = mono_font(13, true);
    m_pontos_ido->setFont(clock_font);
    m_pontos_ido->setMinimumWidth(
        QFontMetrics(clock_font).horizontalAdvance(QStringLiteral("0000-00-00/00:00:00")) + 16);
    auto* utc = new QLabel(QStringLiteral("UTC"), this);
    utc->setObjectName(QStringLiteral("utc_label"));
    row->addWidget(m_pontos_ido);
    row->addWidget(utc);
    row->addSpacing(16);

    struct Command {
        QPushButton* TopStrip::*button;
        const char* name;
        const char* caption;
    };
    // The table is a compile-time constant, so QT_TR_NOOP only marks the captions for translation;
    // tr() in the loop looks them up. The other tables of the strip work the same way.
    static constexpr Command kPanels[] = {
        {&TopStrip::m_adatlap_cmd, "adatlap_cmd", QT_TR_NOOP("Adatlap")},
        {&TopStrip::m_log_cmd, "log_cmd", QT_TR_NOOP("LOG készítés")},
        {&TopStrip::m_jegyzokonyv_cmd, "jegyzokonyv_cmd", QT_TR_NOOP("Jegyzőkönyv készités")},
        {&TopStrip::m_help_cmd, "help_cmd", QT_TR_NOOP("Útmutató")},
        {&TopStrip::m_map_cmd, "map_cmd", QT_TR_NOOP("Térkép")},
    };
    for (const Command& command : kPanels) {
        auto* button = new QPushButton(tr(command.caption), this);
        button->setObjectName(QLatin1String(command.name));
        button->setMinimumHeight(32);
        this->*command.button = button;
        row->addWidget(button);
    }
    // A click on "Térkép" leaves the cursor where the operator was typing.
    m_map_cmd->setFocusPolicy(Qt::TabFocus);
    row->addStretch(1);
    m_valtozas_jelzo = new QLabel(this);
    m_valtozas_jelzo->setObjectName(QStringLiteral("valtozas_jelzo"));
    m_valtozas_jelzo->setFixedSize(22, 22);
    // The indicator's colour is the palette's Window role, which a plain label does not paint
    // unless it fills its background.
    m_valtozas_jelzo->setAutoFillBackground(true);
    m_valtozas_jelzo->setFrameShape(QFrame::Box);
    m_valtozas_jelzo->setToolTip(tr("Piros: a LOG mentetlen változásokat tartalmaz"));
    row->addWidget(m_valtozas_jelzo);
    row->addSpacing(8);

    m_quit = new QToolButton(this);
    m_quit->setObjectName(QStringLiteral("quit"));
    m_quit->setIcon(quit_icon());
    m_quit->setIconSize(QSize(32, 32));
    m_quit->setAutoRaise(true);
    m_quit->setToolTip(tr("Kilépés"));
    row->addWidget(m_quit);
    return row;
}

// What the radio, the rotator and the WSJT-X link show, on a row of their own, so that the strip
// fits a narrow screen; the row takes no room while none of them is used.
QHBoxLayout* TopStrip::build_device_row() {
    auto* row = new QHBoxLayout;
    // What the radio and the rotator show, each wide enough for "nincs kapcsolat".
    struct Device {
        QLabel* TopStrip::*caption;
        QLabel* TopStrip::*text;
        const char* caption_text;
        const char* name;
    };
    static constexpr Device kDevices[] = {
        {&TopStrip::m_radio_caption, &TopStrip::m_radio_text, QT_TR_NOOP("Rádió:"), "radio_text"},
        {&TopStrip::m_rotor_caption, &TopStrip::m_rotor_text, QT_TR_NOOP("Rotor:"), "rotor_text"},
    };
    for (const Device& device : kDevices) {
        auto* text = new QLabel(this);
        text->setObjectName(QLatin1String(device.name));
        // Only a minimum: a text that also gives a reason can be wider.
        text->setMinimumWidth(text->fontMetrics().horizontalAdvance(no_connection_text()));
        this->*device.text = text;
        this->*device.caption = caption(tr(device.caption_text), nullptr, this);
        row->addWidget(this->*device.caption);
        row->addWidget(text);
        row->addSpacing(8);
    }
    // The WSJT-X link's state, shown while the link is on.
    m_wsjtx_text = new QLabel(this);
    m_wsjtx_text->setObjectName(QStringLiteral("wsjtx_text"));
    m_wsjtx_text->setVisible(false);
    // Its text comes from outside: plain, one line, and a fixed width, so it never moves the strip.
    m_wsjtx_text->setTextFormat(Qt::PlainText);
    // show_wsjtx() cuts a longer text to this width.
    m_wsjtx_text->setFixedWidth(m_wsjtx_text->fontMetrics().horizontalAdvance(
        QStringLiteral("WSJT-X: MSK144 10368,100 MHz"))); // i18n: width sample
    row->addWidget(m_wsjtx_text);
    row->addSpacing(12);
    row->addStretch(1);
    return row;
}

// The own-station fields, the band, and the rotator's and the station settings' buttons.
QHBoxLayout* TopStrip::build_station_row() {
    auto* row = new QHBoxLayout;
    struct Field {
        QLineEdit* TopStrip::*field;
        const char* name;
        const char* caption;
        int width;
    };
    static constexpr Field kFields[] = {
        {&TopStrip::m_hivojel_text, "hivojel_text", QT_TR_NOOP("Hívójel:"), 110},
        {&TopStrip::m_QRA_text, "QRA_text", QT_TR_NOOP("QRA:"), 70},
        {&TopStrip::m_kezelo_text, "kezelo_text", QT_TR_NOOP("Kezelő:"), 140},
    };
    for (const Field& entry : kFields) {
        QLineEdit* field = text_field(QLatin1String(entry.name), entry.width, this);
        upper_case_typing(field);
        this->*entry.field = field;
        row->addWidget(caption(tr(entry.caption), field, this));
        row->addWidget(field);
        row->addSpacing(10);
    }

    m_sex_combo = new QComboBox(this);
    m_sex_combo->setObjectName(QStringLiteral("sex_combo"));
    m_sex_combo->setEditable(true);
    // Typed text is not added to the list, so the positions keep matching kSexes, and sex_index
    // depends on that.
    m_sex_combo->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& sex : kSexes) {
        m_sex_combo->addItem(from_core(sex));
    }
    m_sex_combo->setMinimumWidth(90);
    row->addWidget(caption(tr("Sex:"), m_sex_combo, this));
    row->addWidget(m_sex_combo);
    row->addSpacing(10);

    m_tx_PBand = text_field(QStringLiteral("tx_PBand"), 110, this);
    // The limit holds for setText() too: of a band text of 20 characters set by the program, the
    // first 17 stay.
    m_tx_PBand->setMaxLength(kBandLength);
    // The field has two captions: "PBand" is the same in every language, the one after it is
    // translated.
    auto* band_key = caption(QStringLiteral("PBand"), m_tx_PBand, this);
    band_key->setObjectName(QStringLiteral("PBand_label"));
    row->addWidget(band_key);
    row->addWidget(caption(tr("(Frekvencia sáv): "), m_tx_PBand, this));
    row->addWidget(m_tx_PBand);
    row->addSpacing(14);

    struct Command {
        QPushButton* TopStrip::*button;
        const char* name;
        const char* caption;
        const char* tip;
    };
    static constexpr Command kStation[] = {
        {&TopStrip::m_turn_cmd, "turn_cmd", QT_TR_NOOP("Forgat"),
         QT_TR_NOOP("Az antennát a QSO irányába forgatja (F5)")},
        {&TopStrip::m_station_cmd, "station_cmd", QT_TR_NOOP("Állomás"),
         QT_TR_NOOP("A rádió és a rotor beállításai")},
    };
    for (const Command& command : kStation) {
        auto* button = new QPushButton(tr(command.caption), this);
        button->setObjectName(QLatin1String(command.name));
        button->setToolTip(tr(command.tip));
        this->*command.button = button;
        row->addWidget(button);
    }
    // Clicking it leaves the focus where it was, so a selected logged QSO still counts.
    m_turn_cmd->setFocusPolicy(Qt::NoFocus);
    row->addStretch(1);
    return row;
}

// The constructor does not call this; Vardex_form::Form_Load() does, before a stored session is
// put back.
void TopStrip::form_inic() {
    m_hivojel_text->clear();
    m_QRA_text->clear();
    m_kezelo_text->clear();
    select_entry(m_sex_combo, 0);
    m_tx_PBand->setText(QStringLiteral("145 MHZ")); // i18n: a band name, as the log keeps it
}

OwnStation TopStrip::own_station() const {
    OwnStation station;
    station.hivojel_text = to_core(m_hivojel_text->text());
    station.QRA_text = to_core(m_QRA_text->text());
    station.kezelo_text = to_core(m_kezelo_text->text());
    station.sex_index = combo_position(m_sex_combo);
    station.tx_PBand = to_core(m_tx_PBand->text());
    return station;
}

void TopStrip::set_own_station(const OwnStation& station) {
    m_hivojel_text->setText(from_core(station.hivojel_text));
    m_QRA_text->setText(from_core(station.QRA_text));
    m_kezelo_text->setText(from_core(station.kezelo_text));
    // A position outside the list, such as -1 for a typed value, leaves the combo box as it is.
    if (station.sex_index >= 0 && station.sex_index < m_sex_combo->count()) {
        select_entry(m_sex_combo, station.sex_index);
    }
    m_tx_PBand->setText(from_core(station.tx_PBand));
}

void TopStrip::set_changed_indicator(bool changed) {
    QPalette colours = m_valtozas_jelzo->palette();
    colours.setColor(QPalette::Window, changed ? QColor(255, 0, 0) : QColor(0, 255, 0));
    m_valtozas_jelzo->setPalette(colours);
}

// Reads back the role that set_changed_indicator() writes; no separate flag is kept here.
QColor TopStrip::indicator_colour() const {
    return m_valtozas_jelzo->palette().color(QPalette::Window);
}

QString TopStrip::no_connection_text() {
    return tr("nincs kapcsolat");
}

QString TopStrip::lost_text(const QString& reason) {
    return reason.isEmpty() ? no_connection_text() : tr("nincs kapcsolat: %1").arg(reason);
}

QColor TopStrip::loss_colour() {
    return {220, 0, 0};
}

// Red and bold, or the strip's own colour.
void TopStrip::mark(QLabel* label, bool red) {
    // Starting from the strip's palette, not the label's, is what removes an earlier red when
    // `red` is false.
    QPalette colours = palette();
    if (red) {
        colours.setColor(QPalette::WindowText, loss_colour());
    }
    label->setPalette(colours);
    QFont font = label->font();
    font.setBold(red);
    label->setFont(font);
}

void TopStrip::show_radio(const RadioView& view) {
    // Stored first, because show_band_check() reads m_radio and not the argument.
    m_radio = view;
    const bool shown = view.state != DeviceState::off;
    m_radio_caption->setVisible(shown);
    m_radio_text->setVisible(shown);
    if (view.state == DeviceState::connected) {
        // MHz with a decimal comma, to 100 Hz.
        const auto hundreds = static_cast<quint64>((view.hz + 50) / 100);
        // 7005000 Hz gives 70050 hundreds, split into 7 and 50; padding to four digits makes it
        // "7,0050 MHz", where an unpadded "7,50" would be a different frequency. The 50 added
        // before the division rounds to the nearest 100 Hz, so 7005050 Hz shows as "7,0051 MHz".
        QString text = tr("%1,%2 MHz").arg(hundreds / 10000).arg(hundreds % 10000, 4, 10, QLatin1Char('0'));
        if (!view.mode.isEmpty()) {
            text += u' ' + view.mode;
        }
        m_radio_text->setText(text);
    } else {
        m_radio_text->setText(lost_text(device_reason_text(view.reason)));
    }
    // Runs for every state, so the colour and the tool tip of the previous view do not linger.
    show_band_check();
}

void TopStrip::show_band_check() {
    // When frequency_in_band() has no answer, the frequency counts as inside, so the text turns
    // red only on a definite mismatch. Without a connected radio the frequency is not looked at.
    m_out_of_band = m_radio.state == DeviceState::connected &&
                    !frequency_in_band(to_core(m_tx_PBand->text()), m_radio.hz).value_or(true);
    mark(m_radio_text, m_out_of_band || m_radio.state == DeviceState::not_connected);
    m_radio_text->setToolTip(m_out_of_band ? tr("A frekvencia nem a PBand sávjában van") : QString());
}

void TopStrip::show_rotator(const RotatorView& view) {
    const bool shown = view.state != DeviceState::off;
    m_rotor_caption->setVisible(shown);
    m_rotor_text->setVisible(shown);
    // The button stays enabled for a rotator that is used but not reached;
    // Vardex_form::turn_cmd_Click() then tells the operator why nothing turns.
    m_turn_cmd->setEnabled(shown);
    mark(m_rotor_text, view.state == DeviceState::not_connected);
    if (view.state != DeviceState::connected) {
        m_rotor_text->setText(lost_text(device_reason_text(view.reason)));
    } else if (!view.known) {
        m_rotor_text->setText(QStringLiteral("...")); // i18n: no bearing yet
    } else {
        // The remainder is taken after rounding: 359.6 rounds to 360 and shows as "0°", while
        // 359.4 shows as "359°".
        m_rotor_text->setText(QStringLiteral("%1°").arg(qRound(view.azimuth) % 360)); // i18n: degrees
    }
}

void TopStrip::show_wsjtx(const QString& text) {
    m_wsjtx_text->setText(
        m_wsjtx_text->fontMetrics().elidedText(text, Qt::ElideRight, m_wsjtx_text->width()));
    // The tool tip keeps the whole text, since the label may show a shortened one.
    m_wsjtx_text->setToolTip(text);
    m_wsjtx_text->setVisible(!text.isEmpty());
}

} // namespace vardex::gui
