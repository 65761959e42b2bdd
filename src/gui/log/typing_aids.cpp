/*
 * Follows the entry fields through their signals and keeps a set of read-only hints beside them up
 * to date. A change of callsign or log serial looks for a duplicate and refreshes the new square
 * and entity text, a change of locator refreshes only the latter, and leaving the callsign field
 * may fill in a known locator. The rate and the bearing hang on no signal connected here: they
 * change only when show_rate(), show_bearing() or clear_bearing() is called.
 */
#include "gui/log/typing_aids.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <utility>

#include "core/aids/bearing.hpp"
#include "core/aids/qso_rate.hpp"
#include "gui/common/fixed_font.hpp"
#include "gui/common/key_filters.hpp"
#include "gui/common/text_bridge.hpp"

namespace vardex::gui {

namespace {

// A warning label in the given colour, wide enough for its longest text from the start, so
// nothing moves when it appears.
QLabel* warning_label(QWidget* parent, const QString& name, const QString& longest, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = log_font();
    font.setPointSize(14);
    label->setFont(font);
    label->setMinimumWidth(QFontMetrics(font).horizontalAdvance(longest) + 4);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The rate beside the fields: QSOs in the last hour, and the last ten minutes' pace.
QString rate_text(int last_hour, int now) {
    // tr() puts last_hour in place of %n, which lets a translation choose its plural form; arg()
    // then fills %1.
    return TypingAids::tr("QSO/óra: %n   most: %1", nullptr, last_hour).arg(now);
}

} // namespace

TypingAids::TypingAids(Fields fields, const ContestLog& log, std::function<std::string()> own_locator,
                       QWidget* form)
    : QObject(form), m_fields(fields), m_log(log), m_own_locator(std::move(own_locator)) {
    setObjectName(QStringLiteral("typing_aids"));
    // None takes the focus or goes into the log line.
    m_bearing_text = log_line_field(form, QStringLiteral("bearing_text"), 3);
    m_bearing_text->setReadOnly(true);
    m_bearing_text->setFocusPolicy(Qt::NoFocus);
    m_bearing_text->setToolTip(tr("Az antenna iránya a kapott QRA felé, fokban (0 = észak)"));
    // A made-up QSO run through the real formatter gives the text to measure, so the reserved
    // width follows the wording and its translation.
    m_duplicate_label =
        warning_label(form, QStringLiteral("duplicate_label"),
                      duplicate_warning(LoggedCall{"0000-00-00/00:00:00", "00000", 0}), QColor(220, 0, 0));
    m_new_label = warning_label(form, QStringLiteral("new_label"),
                                tr("ÚJ NÉGYZET") + QStringLiteral("  ") + tr("ÚJ DXCC"), QColor(0, 140, 0));
    m_known_label = new QLabel(form);
    m_known_label->setObjectName(QStringLiteral("known_label"));
    // A long hint takes the room there is, on two lines beside the fields, and never narrows them.
    m_known_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_known_label->setWordWrap(true);
    m_known_label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_rate_label = new QLabel(form);
    m_rate_label->setObjectName(QStringLiteral("qso_rate_label"));
    // Its room is kept from the start, so that the first rate shown widens nothing.
    m_rate_label->setMinimumWidth(m_rate_label->fontMetrics().horizontalAdvance(rate_text(999, 999)));
    m_rate_label->setToolTip(tr("QSO az utolsó 60 percben; az utolsó 10 perc hatszorosa"));

    connect(m_fields.callsign, &QLineEdit::textChanged, this, &TypingAids::check_duplicate);
    connect(m_fields.log_serial, &QLineEdit::textChanged, this, &TypingAids::check_duplicate);
    connect(m_fields.locator, &QLineEdit::textChanged, this, &TypingAids::show_new);
    // textEdited comes from the user's edits and not from setText(), so typing ends the quiet even
    // if the text comes out the same, while setting the same callsign from code does not.
    connect(m_fields.callsign, &QLineEdit::textEdited, this, [this] {
        m_quiet_duplicate = false;
        check_duplicate();
    });
    connect(m_fields.locator, &QLineEdit::textEdited, m_known_label, &QLabel::clear);
    m_callsign_watcher = new FocusLossWatcher(m_fields.callsign, [this] { offer_known_locator(); });
    m_fields.callsign->installEventFilter(m_callsign_watcher);
    m_call_completion = new CallCompletion(m_fields.callsign, form);
}

// The callsign field loses the focus also while the window is torn down; no locator is offered
// then.
TypingAids::~TypingAids() {
    // The pointer is null if the callsign field went first, and deleting null does nothing.
    delete m_callsign_watcher;
}

void TypingAids::check_duplicate() {
    show_new();
    // Quiet holds only for the very callsign it was set for, so a change of log serial alone does
    // not bring the warning back. Once another text is seen the flag drops for good, and setting
    // the old callsign again warns as usual.
    if (m_quiet_duplicate && m_fields.callsign->text() == m_quiet_callsign) {
        m_duplicate_label->clear();
        return;
    }
    m_quiet_duplicate = false;
    const std::optional<LoggedCall> logged =
        m_log.find_callsign(to_core(m_fields.callsign->text()), to_core(m_fields.log_serial->text()));
    if (!logged) {
        m_duplicate_label->clear();
        return;
    }
    m_duplicate_label->setText(duplicate_warning(*logged));
}

// The time is cut by position, so it must be laid out as date, one separator, then the clock:
// "2000-01-02/12:05:30" gives the five characters from index 11, "12:05".
QString duplicate_warning(const LoggedCall& earlier) {
    return TypingAids::tr("DUPLA! %1 %2").arg(from_core(earlier.time).mid(11, 5), from_core(earlier.serial));
}

void TypingAids::quiet_duplicate_of_fields() {
    m_quiet_callsign = m_fields.callsign->text();
    m_quiet_duplicate = true;
}

void TypingAids::show_new() {
    // Until set_worked() is called there is nothing to compare with, and the label is left as it
    // is.
    if (m_worked == nullptr) {
        return;
    }
    QStringList news;
    if (m_worked->new_square(to_core(m_fields.locator->text()))) {
        news << tr("ÚJ NÉGYZET");
    }
    if (m_worked->new_entity(to_core(m_fields.callsign->text()))) {
        news << tr("ÚJ DXCC");
    }
    // With neither found the joined text is empty, which clears the label; with both it is the
    // pair whose width the constructor reserved.
    m_new_label->setText(news.join(QStringLiteral("  ")));
}

void TypingAids::show_rate(const QString& now) {
    const std::optional<QsoRate> rate = qso_rate(m_log, to_core(now));
    // Without a rate the label goes blank, but its minimum width stays.
    m_rate_label->setText(rate ? rate_text(rate->last_hour, rate->per_hour_now()) : QString());
}

void TypingAids::show_bearing() {
    // The own locator is asked for on each call, so a changed one counts from the next call on.
    const std::optional<int> bearing = locator_bearing(m_own_locator(), to_core(m_fields.locator->text()));
    m_bearing_text->setText(bearing ? QString::number(*bearing) : QString());
}

std::optional<int> TypingAids::bearing() const {
    bool number = false;
    const int value = m_bearing_text->text().trimmed().toInt(&number);
    // The displayed text is the only store of the bearing. The flag from toInt() tells a blank
    // field from a true 0, which means north.
    return number ? std::optional<int>(value) : std::nullopt;
}

void TypingAids::clear_bearing() {
    m_bearing_text->clear();
}

void TypingAids::clear_hint() {
    m_known_label->clear();
}

void TypingAids::offer_known_locator() {
    // Spaces alone count as an empty locator; anything else the operator typed is never
    // overwritten.
    if (!m_known_locators || !m_fields.locator->text().trimmed().isEmpty()) {
        return;
    }
    const std::optional<KnownLocatorHint> known = m_known_locators(m_fields.callsign->text());
    if (!known) {
        return;
    }
    // setText() emits textChanged, so show_new() already judges the filled-in locator, but not
    // textEdited, whose handler would clear the hint. The hint thus stays until the operator edits
    // the locator.
    m_fields.locator->setText(known->locator);
    m_fields.locator->selectAll();
    m_known_label->setText(known->hint);
}

} // namespace vardex::gui
