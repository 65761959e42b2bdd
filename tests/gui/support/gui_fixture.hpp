#pragma once

// Fixtures for the GUI tests: the main window, or the log panel alone, in a temporary root folder
// with scripted dialogs, and helpers that drive their real widgets.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/app/app_paths.hpp"
#include "core/log/entry_rules.hpp"
#include "core/text/cp1250.hpp"
#include "gui/app/vardex_form.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/log/log_panel.hpp"
#include "gui/support/scripted_dialogs.hpp"
#include "gui/support/test_files.hpp"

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

// Drives the real widgets under one top widget as the operator would: by name, with the mouse
// and the keyboard. The log panel is reached the same way whether it stands alone or in the
// main window.
class WidgetDriver {
public:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;

    virtual ~WidgetDriver() = default;
    virtual QWidget* top() const = 0;
    virtual LogPanel* log() const = 0;
    // Shows the log panel as "LOG készítés" does.
    virtual void open_log() const = 0;
    // The own callsign, locator, operator name and the sex's list position.
    virtual void own_station(const QString& call, const QString& locator, const QString& name, int sex) = 0;
    virtual bool log_changed() const = 0;

    QString root() const { return dir.filePath(QStringLiteral("Vardex")); }

    template <typename T = QWidget> T* find(const char* name) const {
        T* widget = top()->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }

    QLineEdit* field(const char* name) const { return find<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return find<QComboBox>(name); }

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

    // Fills the entry fields of one QSO and presses "Hozzáad".
    void add_qso(const QString& time, const QString& call, const QString& locator = QString()) const {
        type("log_ido", time);
        type("kapott_hivojel_text", call);
        type("kapott_QRA_text", locator);
        click("log_hozzaad_cmd");
    }

    void select_row(int row) const {
        auto* list = find<QAbstractItemView>("log_lista");
        list->setCurrentIndex(list->model()->index(row, 0));
    }

    const ContestLog& contest_log() const { return log()->contest_log(); }
    QString line(int row) const { return text_of(contest_log().at(static_cast<std::size_t>(row))); }
};

// The main window started in a temporary root folder with scripted dialogs and clock.
class FormFixture : public WidgetDriver {
public:
    ScriptedClock clock;
    std::unique_ptr<Vardex_form> form;

    FormFixture() { start(); }

    QString program_dir() const { return dir.filePath(QStringLiteral("program")); }

    void start() {
        form = std::make_unique<Vardex_form>(std::filesystem::path(root().toStdString()), dialogs, clock,
                                             std::filesystem::path(program_dir().toStdString()));
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get(), 20000));
    }

    QWidget* top() const override { return form.get(); }
    LogPanel* log() const override { return form->log_panel(); }
    void open_log() const override { click("log_cmd"); }
    bool log_changed() const override { return form->log_changed(); }

    void own_station(const QString& call, const QString& locator, const QString& name, int sex) override {
        field("hivojel_text")->setText(call);
        field("QRA_text")->setText(locator);
        field("kezelo_text")->setText(name);
        pick("sex_combo", sex);
    }
};

// The log panel alone: its own-station values are a plain record the test sets and reads.
class LogPanelFixture : public WidgetDriver {
public:
    OwnStation station;
    QString sex_text = QStringLiteral(".....");
    ContestState state;
    AppPaths paths = make_app_paths(to_path(root()));
    std::unique_ptr<LogPanel> panel;

    LogPanelFixture() {
        ensure_working_folders(paths);
        OwnStationAccess access{[this] { return station; },
                                [this](const OwnStation& values) {
                                    station = values;
                                    sex_text = sex_name(values.sex_index);
                                },
                                [this] { return sex_text; }};
        panel = std::make_unique<LogPanel>(std::move(access), state, paths, dialogs);
        panel->resize(1100, 600);
        panel->show();
        QApplication::setActiveWindow(panel.get());
        QVERIFY(QTest::qWaitForWindowActive(panel.get(), 20000));
    }

    QWidget* top() const override { return panel.get(); }
    LogPanel* log() const override { return panel.get(); }
    void open_log() const override { panel->open_panel(); }
    bool log_changed() const override { return state.log_changed; }

    void own_station(const QString& call, const QString& locator, const QString& name, int sex) override {
        station.hivojel_text = to_core(call);
        station.QRA_text = to_core(locator);
        station.kezelo_text = to_core(name);
        station.sex_index = sex;
        sex_text = sex_name(sex);
    }

private:
    static QString sex_name(int index) {
        return index >= 0 && static_cast<std::size_t>(index) < kSexes.size()
                   ? text_of(kSexes[static_cast<std::size_t>(index)])
                   : QString();
    }
};

} // namespace vardex::gui::testing
