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

QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* text_field(const QString& name, int width, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMinimumWidth(width);
    return field;
}

} // namespace

QIcon quit_icon() {
    QPixmap picture(40, 40);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 30, 30));
    painter.setPen(QPen(QColor(110, 0, 0), 2));
    painter.drawEllipse(QRectF(3, 3, 34, 34));
    // A power sign: an open ring and a bar.
    painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(11, 12, 18, 18), 120 * 16, 300 * 16);
    painter.drawLine(QPointF(20, 9), QPointF(20, 20));
    painter.end();
    return QIcon(picture);
}

TopStrip::TopStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("top_strip"));

    m_pontos_ido = new QLineEdit(this);
    m_pontos_ido->setObjectName(QStringLiteral("pontos_ido"));
    m_pontos_ido->setInputMask(QStringLiteral("0000-00-00/00:00:00;_"));
    m_pontos_ido->setReadOnly(true);
    const QFont clock_font = mono_font(13, true);
    m_pontos_ido->setFont(clock_font);
    m_pontos_ido->setMinimumWidth(
        QFontMetrics(clock_font).horizontalAdvance(QStringLiteral("0000-00-00/00:00:00")) + 16);
    auto* utc = new QLabel(QStringLiteral("UTC"), this);
    utc->setObjectName(QStringLiteral("utc_label"));

    m_adatlap_cmd = new QPushButton(QStringLiteral("Adatlap"), this);
    m_adatlap_cmd->setObjectName(QStringLiteral("adatlap_cmd"));
    m_log_cmd = new QPushButton(QStringLiteral("LOG készítés"), this);
    m_log_cmd->setObjectName(QStringLiteral("log_cmd"));
    m_jegyzokonyv_cmd = new QPushButton(QStringLiteral("Jegyzőkönyv készités"), this);
    m_jegyzokonyv_cmd->setObjectName(QStringLiteral("jegyzokonyv_cmd"));
    m_help_cmd = new QPushButton(QStringLiteral("Útmutató"), this);
    m_help_cmd->setObjectName(QStringLiteral("help_cmd"));
    m_terkep_cmd = new QPushButton(QStringLiteral("Térkép"), this);
    m_terkep_cmd->setObjectName(QStringLiteral("terkep_cmd"));

    m_valtozas_jelzo = new QLabel(this);
    m_valtozas_jelzo->setObjectName(QStringLiteral("valtozas_jelzo"));
    m_valtozas_jelzo->setFixedSize(22, 22);
    m_valtozas_jelzo->setAutoFillBackground(true);
    m_valtozas_jelzo->setFrameShape(QFrame::Box);
    m_valtozas_jelzo->setToolTip(QStringLiteral("Piros: a LOG mentetlen változásokat tartalmaz"));

    m_quit = new QToolButton(this);
    m_quit->setObjectName(QStringLiteral("quit"));
    m_quit->setIcon(quit_icon());
    m_quit->setIconSize(QSize(32, 32));
    m_quit->setAutoRaise(true);
    m_quit->setToolTip(QStringLiteral("Kilépés"));

    m_hivojel_text = text_field(QStringLiteral("hivojel_text"), 110, this);
    m_QRA_text = text_field(QStringLiteral("QRA_text"), 70, this);
    m_kezelo_text = text_field(QStringLiteral("kezelo_text"), 140, this);
    m_sex_combo = new QComboBox(this);
    m_sex_combo->setObjectName(QStringLiteral("sex_combo"));
    m_sex_combo->setEditable(true);
    m_sex_combo->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& sex : kSexes) {
        m_sex_combo->addItem(from_core(sex));
    }
    m_sex_combo->setMinimumWidth(90);
    m_tx_PBand = text_field(QStringLiteral("tx_PBand"), 110, this);
    m_tx_PBand->setMaxLength(kBandLength);
    for (auto* field : {m_hivojel_text, m_QRA_text, m_kezelo_text}) {
        upper_case_typing(field);
    }
    for (auto* field : {m_hivojel_text, m_QRA_text, m_kezelo_text, m_tx_PBand}) {
        connect(field, &QLineEdit::textChanged, this, &TopStrip::own_station_changed);
    }
    connect(m_sex_combo, &QComboBox::currentTextChanged, this, &TopStrip::own_station_changed);
    connect(m_tx_PBand, &QLineEdit::textChanged, this, &TopStrip::show_band_check);

    m_radio_text = new QLabel(this);
    m_radio_text->setObjectName(QStringLiteral("radio_text"));
    m_radio_text->setMinimumWidth(m_radio_text->fontMetrics().horizontalAdvance(no_connection_text()));
    m_radio_caption = caption(QStringLiteral("Rádió:"), nullptr, this);
    m_rotor_text = new QLabel(this);
    m_rotor_text->setObjectName(QStringLiteral("rotor_text"));
    m_rotor_text->setMinimumWidth(m_rotor_text->fontMetrics().horizontalAdvance(no_connection_text()));
    m_rotor_caption = caption(QStringLiteral("Rotor:"), nullptr, this);
    m_forgat_cmd = new QPushButton(QStringLiteral("Forgat"), this);
    m_forgat_cmd->setObjectName(QStringLiteral("forgat_cmd"));
    m_forgat_cmd->setToolTip(QStringLiteral("Az antennát a QSO irányába forgatja (F5)"));
    // Clicking it leaves the focus where it was, so a selected logged QSO still counts.
    m_forgat_cmd->setFocusPolicy(Qt::NoFocus);
    m_allomas_cmd = new QPushButton(QStringLiteral("Állomás"), this);
    m_allomas_cmd->setObjectName(QStringLiteral("allomas_cmd"));
    m_allomas_cmd->setToolTip(QStringLiteral("A rádió és a rotor beállításai"));
    show_radio(RadioView{});
    show_rotator(RotatorView{});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pontos_ido);
    buttons->addWidget(utc);
    buttons->addSpacing(16);
    for (auto* button : {m_adatlap_cmd, m_log_cmd, m_jegyzokonyv_cmd, m_help_cmd, m_terkep_cmd}) {
        button->setMinimumHeight(32);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    // What the radio and the rotator show, beside the unsaved-changes indicator.
    buttons->addWidget(m_radio_caption);
    buttons->addWidget(m_radio_text);
    buttons->addSpacing(8);
    buttons->addWidget(m_rotor_caption);
    buttons->addWidget(m_rotor_text);
    // The WSJT-X link's state, shown while the link is on.
    m_wsjtx_text = new QLabel(this);
    m_wsjtx_text->setObjectName(QStringLiteral("wsjtx_text"));
    m_wsjtx_text->setVisible(false);
    // Its text comes from outside: plain, one line, and a fixed width, so it never moves the strip.
    m_wsjtx_text->setTextFormat(Qt::PlainText);
    m_wsjtx_text->setFixedWidth(
        m_wsjtx_text->fontMetrics().horizontalAdvance(QStringLiteral("WSJT-X: MSK144 10368,100 MHz")));
    buttons->addSpacing(8);
    buttons->addWidget(m_wsjtx_text);
    buttons->addSpacing(12);
    buttons->addWidget(m_valtozas_jelzo);
    buttons->addSpacing(8);
    buttons->addWidget(m_quit);

    auto* station = new QHBoxLayout;
    station->addWidget(caption(QStringLiteral("Hívójel:"), m_hivojel_text, this));
    station->addWidget(m_hivojel_text);
    station->addSpacing(10);
    station->addWidget(caption(QStringLiteral("QRA:"), m_QRA_text, this));
    station->addWidget(m_QRA_text);
    station->addSpacing(10);
    station->addWidget(caption(QStringLiteral("Kezelő:"), m_kezelo_text, this));
    station->addWidget(m_kezelo_text);
    station->addSpacing(10);
    station->addWidget(caption(QStringLiteral("Sex:"), m_sex_combo, this));
    station->addWidget(m_sex_combo);
    station->addSpacing(10);
    auto* band_key = caption(QStringLiteral("PBand"), m_tx_PBand, this);
    band_key->setObjectName(QStringLiteral("PBand_label"));
    station->addWidget(band_key);
    station->addWidget(caption(QStringLiteral("(Frekvencia sáv): "), m_tx_PBand, this));
    station->addWidget(m_tx_PBand);
    station->addSpacing(14);
    station->addWidget(m_forgat_cmd);
    station->addWidget(m_allomas_cmd);
    station->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addLayout(station);

    // The clock first, then the strip in reading order.
    const QList<QWidget*> order = {
        m_pontos_ido,   m_adatlap_cmd, m_log_cmd,     m_jegyzokonyv_cmd, m_help_cmd, m_terkep_cmd, m_quit,
        m_hivojel_text, m_QRA_text,    m_kezelo_text, m_sex_combo,       m_tx_PBand, m_allomas_cmd};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    set_changed_indicator(false);
}

void TopStrip::form_inic() {
    m_hivojel_text->clear();
    m_QRA_text->clear();
    m_kezelo_text->clear();
    select_entry(m_sex_combo, 0);
    m_tx_PBand->setText(QStringLiteral("145 MHZ"));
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

QColor TopStrip::indicator_colour() const {
    return m_valtozas_jelzo->palette().color(QPalette::Window);
}

QString TopStrip::no_connection_text() {
    return QStringLiteral("nincs kapcsolat");
}

QString TopStrip::lost_text(const QString& reason) {
    return reason.isEmpty() ? no_connection_text() : no_connection_text() + QStringLiteral(": ") + reason;
}

QColor TopStrip::loss_colour() {
    return {220, 0, 0};
}

// Red and bold, or the strip's own colour.
void TopStrip::mark(QLabel* label, bool red) {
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
    m_radio = view;
    m_radio_caption->setVisible(view.enabled);
    m_radio_text->setVisible(view.enabled);
    if (!view.connected) {
        m_radio_text->setText(lost_text(view.reason));
    } else {
        // MHz with a decimal comma, to 100 Hz.
        QString text = QString::number(static_cast<double>(view.hz) / 1e6, 'f', 4).replace(u'.', u',');
        text += QStringLiteral(" MHz");
        if (!view.mode.isEmpty()) {
            text += u' ' + view.mode;
        }
        m_radio_text->setText(text);
    }
    show_band_check();
}

void TopStrip::show_band_check() {
    m_out_of_band = m_radio.enabled && m_radio.connected &&
                    !frequency_in_band(to_core(m_tx_PBand->text()), m_radio.hz).value_or(true);
    mark(m_radio_text, m_out_of_band || (m_radio.enabled && !m_radio.connected));
    m_radio_text->setToolTip(m_out_of_band ? QStringLiteral("A frekvencia nem a PBand sávjában van")
                                           : QString());
}

void TopStrip::show_rotator(const RotatorView& view) {
    m_rotor_caption->setVisible(view.enabled);
    m_rotor_text->setVisible(view.enabled);
    m_forgat_cmd->setEnabled(view.enabled);
    mark(m_rotor_text, view.enabled && !view.connected);
    if (!view.connected) {
        m_rotor_text->setText(lost_text(view.reason));
    } else if (!view.known) {
        m_rotor_text->setText(QStringLiteral("..."));
    } else {
        m_rotor_text->setText(QStringLiteral("%1°").arg(qRound(view.azimuth) % 360));
    }
}

void TopStrip::show_wsjtx(const QString& text) {
    m_wsjtx_text->setText(
        m_wsjtx_text->fontMetrics().elidedText(text, Qt::ElideRight, m_wsjtx_text->width()));
    m_wsjtx_text->setToolTip(text);
    m_wsjtx_text->setVisible(!text.isEmpty());
}

} // namespace vardex::gui
