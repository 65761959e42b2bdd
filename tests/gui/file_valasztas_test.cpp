#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "gui/dialogs/file_valasztas.hpp"
#include "gui/support/gui_fixture.hpp"

using vardex::gui::file_valasztas;
using vardex::gui::FileDialogRequest;
using vardex::gui::testing::ScriptedDialogs;
using vardex::gui::testing::write_bytes;

namespace {

QStringList entries(const QListWidget* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        names.append(list->item(row)->text());
    }
    return names;
}

} // namespace

class FileValasztasTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void opening_sets_the_request_and_lists_the_files();
    void blank_start_folder_opens_the_root();
    void ok_returns_the_typed_name();
    void ok_refuses_an_empty_or_blank_name();
    void save_mode_asks_before_an_existing_name();
    void cancel_and_frame_return_nothing();
    void filter_keeps_the_exact_ending();
    void filter_on_an_empty_list_beeps();
    void double_click_takes_a_file_name();
    void folder_tree_opens_and_selects();
    void new_directory_flow();
    void tool_tips_and_tab_order();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedDialogs m_dialogs;
    QString folder() const { return m_dir->path(); }
    template <typename T> static T* child(const QDialog& dialog, const char* name) {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    FileDialogRequest request(int mode) const {
        FileDialogRequest r;
        r.start_directory = folder();
        r.extension = QStringLiteral("edi");
        r.mode = mode;
        return r;
    }
};

void FileValasztasTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs = ScriptedDialogs();
    for (const char* name : {"b.edi", "a.EDI", "c.txt"}) {
        write_bytes(m_dir->filePath(QString::fromLatin1(name)), "x");
    }
    QDir(folder()).mkdir(QStringLiteral("sub"));
}

void FileValasztasTest::opening_sets_the_request_and_lists_the_files() {
    FileDialogRequest r = request(1);
    r.file_path = QStringLiteral("left over");
    file_valasztas dialog(r, QStringLiteral("/nowhere"), m_dialogs);
    QCOMPARE(r.file_path, QString());
    QCOMPARE(r.title, QStringLiteral("File select"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("File select"));
    QCOMPARE(dialog.open_folder(), folder());
    QCOMPARE(child<QLineEdit>(dialog, "filter_text")->text(), QStringLiteral("edi"));
    QCOMPARE(child<QLineEdit>(dialog, "directory_nev")->text(), QString());
    QCOMPARE(child<QLineEdit>(dialog, "destination_nev")->text(), QString());
    QCOMPARE(entries(child<QListWidget>(dialog, "destination_lista")),
             (QStringList{QStringLiteral("a.EDI"), QStringLiteral("b.edi"), QStringLiteral("c.txt")}));
    QVERIFY(child<QListWidget>(dialog, "destination_lista")->font().fixedPitch());
    QCOMPARE(child<QPushButton>(dialog, "filter_cmd")->text(), QStringLiteral("Filter (*.xxx\")"));

    FileDialogRequest save = request(2);
    file_valasztas save_dialog(save, QStringLiteral("/nowhere"), m_dialogs);
    QCOMPARE(save.title, QStringLiteral("Enter name"));
    QCOMPARE(save_dialog.windowTitle(), QStringLiteral("Enter name"));
}

void FileValasztasTest::blank_start_folder_opens_the_root() {
    FileDialogRequest r = request(1);
    r.start_directory = QStringLiteral("   ");
    file_valasztas dialog(r, folder(), m_dialogs);
    QCOMPARE(r.start_directory, folder());
    QCOMPARE(dialog.open_folder(), folder());
}

void FileValasztasTest::ok_returns_the_typed_name() {
    // Blanks around the name are kept; a file that does not exist is returned in open mode.
    FileDialogRequest r = request(1);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), QStringLiteral(" new.log "));
    QTest::mouseClick(child<QPushButton>(dialog, "oke"), Qt::LeftButton);
    QCOMPARE(r.file_path, folder() + QStringLiteral("/ new.log "));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_dialogs.questions.isEmpty());
}

void FileValasztasTest::ok_refuses_an_empty_or_blank_name() {
    FileDialogRequest r = request(2);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(dialog, "oke"), Qt::LeftButton);
    QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), QStringLiteral("   "));
    QTest::mouseClick(child<QPushButton>(dialog, "oke"), Qt::LeftButton);
    QCOMPARE(m_dialogs.beeps, 2);
    QVERIFY(m_dialogs.messages.isEmpty());
    QVERIFY(dialog.isVisible());
    QCOMPARE(r.file_path, QString());
}

void FileValasztasTest::save_mode_asks_before_an_existing_name() {
    for (const bool yes : {true, false}) {
        m_dialogs = ScriptedDialogs();
        m_dialogs.answers.enqueue(yes);
        FileDialogRequest r = request(2);
        file_valasztas dialog(r, folder(), m_dialogs);
        dialog.show();
        QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), QStringLiteral("c.txt"));
        QTest::mouseClick(child<QPushButton>(dialog, "oke"), Qt::LeftButton);
        QCOMPARE(m_dialogs.questions.size(), 1);
        QCOMPARE(m_dialogs.questions.front().question_index, 3);
        QCOMPARE(r.file_path, yes ? folder() + QStringLiteral("/c.txt") : QString());
        QVERIFY(dialog.isHidden());
    }
    // A new name in save mode and an existing one in open mode are not questioned.
    m_dialogs = ScriptedDialogs();
    FileDialogRequest r = request(1);
    file_valasztas dialog(r, folder(), m_dialogs);
    QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), QStringLiteral("c.txt"));
    dialog.oke_Click();
    QCOMPARE(r.file_path, folder() + QStringLiteral("/c.txt"));
    QVERIFY(m_dialogs.questions.isEmpty());
}

void FileValasztasTest::cancel_and_frame_return_nothing() {
    FileDialogRequest r = request(1);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), QStringLiteral("c.txt"));
    QTest::mouseClick(child<QPushButton>(dialog, "cancel"), Qt::LeftButton);
    QCOMPARE(r.file_path, QString());
    QVERIFY(dialog.isHidden());

    file_valasztas framed(r, folder(), m_dialogs);
    framed.show();
    framed.close();
    QCOMPARE(r.file_path, QString());
}

void FileValasztasTest::filter_keeps_the_exact_ending() {
    FileDialogRequest r = request(1);
    file_valasztas dialog(r, folder(), m_dialogs);
    auto* list = child<QListWidget>(dialog, "destination_lista");
    dialog.show();
    QTest::mouseClick(child<QPushButton>(dialog, "filter_cmd"), Qt::LeftButton);
    QCOMPARE(entries(list), QStringList{QStringLiteral("b.edi")});
    QTest::mouseClick(child<QPushButton>(dialog, "filter_cmd"), Qt::LeftButton);
    QCOMPARE(entries(list), QStringList{QStringLiteral("b.edi")});
    // Blanks around the filter text do not empty the list.
    child<QLineEdit>(dialog, "filter_text")->setText(QStringLiteral(" edi "));
    dialog.filter_cmd_Click();
    QCOMPARE(entries(list), QStringList{QStringLiteral("b.edi")});
    // Clicking the folder brings every file back.
    dialog.destination_library_Click(QModelIndex());
    QCOMPARE(list->count(), 3);
    QCOMPARE(m_dialogs.beeps, 0);
}

void FileValasztasTest::filter_on_an_empty_list_beeps() {
    FileDialogRequest r = request(1);
    r.start_directory = folder() + QStringLiteral("/sub");
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.filter_cmd_Click();
    QCOMPARE(m_dialogs.beeps, 1);
}

void FileValasztasTest::double_click_takes_a_file_name() {
    FileDialogRequest r = request(1);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    auto* list = child<QListWidget>(dialog, "destination_lista");
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect rect = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(child<QLineEdit>(dialog, "destination_nev")->text(), QStringLiteral("c.txt"));
}

void FileValasztasTest::folder_tree_opens_and_selects() {
    write_bytes(folder() + QStringLiteral("/sub/inner.log"), "x");
    FileDialogRequest r = request(1);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    auto* tree = child<QTreeView>(dialog, "destination_library");
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    const QModelIndex sub = model->index(folder() + QStringLiteral("/sub"));
    QVERIFY(sub.isValid());
    // A single click shows the open folder, not the clicked one.
    dialog.destination_library_Click(sub);
    QCOMPARE(child<QLineEdit>(dialog, "directory_nev")->text(), folder());
    QCOMPARE(dialog.open_folder(), folder());
    // A double click opens it.
    dialog.destination_library_DblClick(sub);
    QCOMPARE(dialog.open_folder(), folder() + QStringLiteral("/sub"));
    QCOMPARE(child<QLineEdit>(dialog, "directory_nev")->text(), folder() + QStringLiteral("/sub"));
    QCOMPARE(entries(child<QListWidget>(dialog, "destination_lista")),
             QStringList{QStringLiteral("inner.log")});
    QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), QStringLiteral("inner.log"));
    dialog.oke_Click();
    QCOMPARE(r.file_path, folder() + QStringLiteral("/sub/inner.log"));
}

void FileValasztasTest::new_directory_flow() {
    FileDialogRequest r = request(2);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    auto* create = child<QPushButton>(dialog, "new_library");
    auto* name = child<QLineEdit>(dialog, "uj_directory_nev");
    QTest::keyClicks(name, QStringLiteral("contest"));
    QTest::mouseClick(create, Qt::LeftButton);
    QCOMPARE(m_dialogs.messages.last(), QStringLiteral("Select directory before!"));

    dialog.destination_library_Click(QModelIndex());
    name->clear();
    QTest::keyClicks(name, QStringLiteral("  "));
    QTest::mouseClick(create, Qt::LeftButton);
    QCOMPARE(m_dialogs.messages.last(), QStringLiteral("Fill name before!"));

    name->setText(QStringLiteral("contest"));
    QTest::mouseClick(create, Qt::LeftButton);
    QCOMPARE(m_dialogs.messages.last(), QStringLiteral("Created!"));
    QVERIFY(QFileInfo(folder() + QStringLiteral("/contest")).isDir());
    QCOMPARE(dialog.open_folder(), folder());
    QCOMPARE(name->text(), QStringLiteral("contest"));

    // The same name again, and a folder under a plain file, are told and change nothing.
    QTest::mouseClick(create, Qt::LeftButton);
    QVERIFY(m_dialogs.messages.last().startsWith(QStringLiteral("Already exists")));
    name->setText(QStringLiteral("c.txt/inner"));
    QTest::mouseClick(create, Qt::LeftButton);
    QVERIFY(m_dialogs.messages.last().startsWith(QStringLiteral("Cannot create")));
    QCOMPARE(m_dialogs.beeps, 5);
    QCOMPARE(m_dialogs.messages.size(), 5);
}

void FileValasztasTest::tool_tips_and_tab_order() {
    FileDialogRequest r = request(1);
    file_valasztas dialog(r, folder(), m_dialogs);
    const QList<QPair<const char*, QString>> tips = {
        {"destination_library", QStringLiteral("<Dblclk> to select")},
        {"destination_nev", QStringLiteral("File name")},
        {"uj_directory_nev", QStringLiteral("New directory name")},
        {"new_library", QStringLiteral("Creates a new directory")},
        {"oke", QStringLiteral("Accept the data end exit")},
        {"cancel", QStringLiteral("Cancel")}};
    for (const auto& [name, tip] : tips) {
        QCOMPARE(child<QWidget>(dialog, name)->toolTip(), tip);
    }
    QCOMPARE(child<QPushButton>(dialog, "new_library")->text(), QStringLiteral("&New directory"));
    QCOMPARE(child<QPushButton>(dialog, "oke")->text(), QStringLiteral("&Ok"));
    QCOMPARE(child<QPushButton>(dialog, "cancel")->text(), QStringLiteral("&Cancel"));
    const QStringList order = {QStringLiteral("uj_directory_nev"),
                               QStringLiteral("oke"),
                               QStringLiteral("cancel"),
                               QStringLiteral("destination_nev"),
                               QStringLiteral("new_library"),
                               QStringLiteral("destination_file_lista"),
                               QStringLiteral("destination_library"),
                               QStringLiteral("directory_nev"),
                               QStringLiteral("filter_cmd"),
                               QStringLiteral("filter_text"),
                               QStringLiteral("destination_lista")};
    QWidget* widget = dialog.findChild<QWidget*>(order.front());
    for (qsizetype i = 1; i < order.size(); ++i) {
        widget = widget->nextInFocusChain();
        while (widget->objectName().isEmpty() || !order.contains(widget->objectName())) {
            widget = widget->nextInFocusChain();
        }
        QCOMPARE(widget->objectName(), order[i]);
    }
}

QTEST_MAIN(FileValasztasTest)
#include "file_valasztas_test.moc"
