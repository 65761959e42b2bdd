#pragma once

// A main window started in a temporary root folder with scripted dialogs and clock, and small
// helpers that drive its real widgets.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/text/cp1250.hpp"
#include "gui/app/vardex_form.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/support/scripted_dialogs.hpp"

namespace vardex::gui::testing {

inline QString text_of(const std::string& cp1250) {
    return QString::fromStdString(cp1250_to_utf8(cp1250));
}

// Types the text key by key; letters outside ASCII arrive as key events carrying their text, as a
// Hungarian keyboard sends them.
inline void key_text(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
}

class FormFixture {
public:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ScriptedClock clock;
    std::unique_ptr<Vardex_form> form;

    FormFixture() { start(); }

    QString root() const { return dir.filePath(QStringLiteral("Vardex")); }
    QString program_dir() const { return dir.filePath(QStringLiteral("program")); }

    void start() {
        form = std::make_unique<Vardex_form>(std::filesystem::path(root().toStdString()), dialogs, clock,
                                             std::filesystem::path(program_dir().toStdString()));
        form->show();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
    }

    template <typename T = QWidget> T* find(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }

    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }
    LogPanel* log() const { return form->log_panel(); }

    void click(const char* name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }

    // Types into a field as the operator would, replacing what stood there.
    void type(const char* name, const QString& text) const {
        QWidget* widget = find(name);
        if (auto* combo_box = qobject_cast<QComboBox*>(widget)) {
            combo_box->lineEdit()->selectAll();
            key_text(combo_box->lineEdit(), text);
            return;
        }
        auto* line = qobject_cast<QLineEdit*>(widget);
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        line->home(false);
        key_text(line, text);
    }

    // Picks a list entry by the mouse-free route the operator has too: the entry, then activation.
    void pick(const char* name, int position) const {
        QComboBox* box = combo(name);
        box->setCurrentIndex(position);
        Q_EMIT box->activated(position);
    }

    void own_station(const QString& call, const QString& locator, const QString& name, int sex) const {
        field("hivojel_text")->setText(call);
        field("QRA_text")->setText(locator);
        field("kezelo_text")->setText(name);
        pick("sex_combo", sex);
    }

    void open_log() const { click("log_cmd"); }

    // Fills the entry fields of one QSO and presses "Hozzáad".
    void add_qso(const QString& time, const QString& call, const QString& locator = QString()) const {
        type("log_ido", time);
        type("kapott_hivojel_text", call);
        type("kapott_QRA_text", locator);
        click("log_hozzaad_cmd");
    }

    void select_row(int row) const {
        auto* list = find<QListView>("log_lista");
        list->setCurrentIndex(list->model()->index(row, 0));
    }

    QString line(int row) const { return text_of(form->contest_log().at(static_cast<std::size_t>(row))); }

    int log_changed() const { return form->log_changed(); }
};

inline void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write(bytes);
}

inline QByteArray read_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

} // namespace vardex::gui::testing
