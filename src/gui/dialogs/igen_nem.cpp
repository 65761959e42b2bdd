/*
 * Shows the yes/no question and leaves the operator's answer in the caller's ConfirmRequest, which
 * is held by reference and has to outlive the dialog. The constructor empties the answer and picks
 * the question; after that only the Yes handler stores "OK". Closing the window with Escape or its
 * frame runs neither handler, so the answer stays empty and counts as No.
 */
#include "gui/dialogs/igen_nem.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace vardex::gui {

QString igen_nem::question_for(int question_index, const QString& question_text) {
    // The position in this table is the question's number less one, so a new question goes at the
    // end; one put in the middle would shift the numbers callers pass. QT_TR_NOOP only marks the
    // texts, and tr() translates them at each call.
    static const std::array<const char*, 10> questions = {QT_TR_NOOP("Create a new database?"),
                                                          QT_TR_NOOP("Quit?"),
                                                          QT_TR_NOOP("File exists, owerwrite?"),
                                                          QT_TR_NOOP("Confirm?"),
                                                          QT_TR_NOOP("Create a new contest form?"),
                                                          QT_TR_NOOP("Select station(s) for database?"),
                                                          QT_TR_NOOP("Delete?"),
                                                          QT_TR_NOOP("Continue?"),
                                                          nullptr, // 9: the caller's own text
                                                          QT_TR_NOOP("Select link(s) for database?")};
    // Taken out before the lookup because slot 9 holds a null pointer, not a text.
    if (question_index == 9) {
        return question_text;
    }
    // Guards the subtraction below: index 3 reads questions[2], while 0 or 11 would read outside
    // the array.
    if (question_index < 1 || question_index > 10) {
        return {};
    }
    return tr(questions[static_cast<std::size_t>(question_index - 1)]);
}

igen_nem::igen_nem(ConfirmRequest& request, std::function<void()> beep, QWidget* parent)
    : QDialog(parent), m_request(request), m_beep(std::move(beep)) {
    setObjectName(QStringLiteral("igen_nem"));
    setWindowTitle(tr("Confirmation"));
    setModal(true);

    QPalette window_palette = palette();
    window_palette.setColor(QPalette::Window, QColor(128, 0, 0));
    setPalette(window_palette);
    setAutoFillBackground(true);

    m_label = new QLabel(QStringLiteral("Label"), this); // i18n: replaced by the question
    m_label->setObjectName(QStringLiteral("Label"));
    QFont question_font(QStringLiteral("Times New Roman")); // i18n: font family
    question_font.setStyleHint(QFont::Serif);
    question_font.setPointSizeF(14.25);
    question_font.setBold(true);
    m_label->setFont(question_font);
    QPalette label_palette = m_label->palette();
    label_palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    m_label->setPalette(label_palette);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(360);

    m_igen = new QPushButton(tr("&Yes"), this);
    m_igen->setObjectName(QStringLiteral("igen"));
    m_nem = new QPushButton(tr("&No"), this);
    m_nem->setObjectName(QStringLiteral("nem"));
    // The default button takes Enter when no other button claims it, so an unthinking Enter
    // declines.
    m_nem->setDefault(true);
    setTabOrder(m_nem, m_igen);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_igen);
    buttons->addSpacing(40);
    buttons->addWidget(m_nem);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->addWidget(m_label, 1);
    layout->addSpacing(16);
    layout->addLayout(buttons);

    connect(m_igen, &QPushButton::clicked, this, &igen_nem::igen_Click);
    connect(m_nem, &QPushButton::clicked, this, &igen_nem::nem_Click);

    // Opening: no answer yet, the question of the index (an unknown index keeps "Label").
    m_request.answer.clear();
    const int index = m_request.question_index;
    if (index >= 1 && index <= 10) {
        m_label->setText(question_for(index, m_request.question_text));
    }
    m_nem->setFocus();
}

void igen_nem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The focus is put on No again at each showing, since it may have moved while the window was
    // hidden.
    m_nem->setFocus();
    // A window can be shown more than once in its life; the flag keeps the sound to the first
    // time.
    if (!m_beeped) {
        m_beeped = true;
        // An empty std::function throws when called, so a dialog made without a sound skips it.
        if (m_beep) {
            m_beep();
        }
    }
}

void igen_nem::igen_Click() {
    m_request.answer = QStringLiteral("OK");
    accept();
}

void igen_nem::nem_Click() {
    m_request.answer.clear();
    reject();
}

} // namespace vardex::gui
