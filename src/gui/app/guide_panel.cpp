#include "gui/app/guide_panel.hpp"

#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/common/fixed_font.hpp"
#include "texts/language.hpp"

// The guide text is a resource of the static library, so it is registered by hand.
static void register_guide_resource() {
    Q_INIT_RESOURCE(guide);
}

namespace vardex::gui {

QString GuidePanel::guide_text() {
    register_guide_resource();
    // One guide a language: guide_<code>.txt, the Hungarian one when the language has none.
    QFile file(QStringLiteral(":/vardex/guide_%1.txt")
                   .arg(QString::fromUtf8(message_language().data(),
                                          static_cast<qsizetype>(message_language().size()))));
    if (!file.exists()) {
        file.setFileName(QStringLiteral(":/vardex/guide_hu.txt"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The title carries the program's version in place of @VERSION@.
    return QString::fromUtf8(file.readAll())
        .replace(QStringLiteral("@VERSION@"), QStringLiteral(VARDEX_VERSION));
}

GuidePanel::GuidePanel(QWidget* parent) : QGroupBox(tr("Útmutató"), parent) {
    setObjectName(QStringLiteral("help_keret"));
    m_help_text = new QPlainTextEdit(this);
    m_help_text->setObjectName(QStringLiteral("help_text"));
    m_help_text->setReadOnly(true);
    m_help_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_help_text->setFont(mono_font(10, false));
    m_help_text->setPlainText(guide_text());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_help_text);
}

} // namespace vardex::gui
