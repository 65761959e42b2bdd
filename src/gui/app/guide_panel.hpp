#pragma once

// The guide panel: the operator's guide in a read-only text field that fills the frame.

#include <QGroupBox>

class QPlainTextEdit;

namespace vardex::gui {

class GuidePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit GuidePanel(QWidget* parent = nullptr);

    // The guide text shipped with the program.
    static QString guide_text();

private:
    QPlainTextEdit* m_help_text = nullptr;
};

} // namespace vardex::gui
