#pragma once

// The program's own file selection dialog: a folder tree, the files of the open folder, a name
// field, an extension filter and folder creation. It answers through FileDialogRequest.

#include <QDialog>

#include <memory>

#include "gui/dialogs/operator_dialogs.hpp"

class QAbstractFileIconProvider;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace vardex::gui {

class file_valasztas : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog afresh from the request (`file_path` becomes "", a blank start folder
    // becomes `root_dir`, the title follows the mode). Questions and messages go to `dialogs`.
    file_valasztas(FileDialogRequest& request, const QString& root_dir, OperatorDialogs& dialogs,
                   QWidget* parent = nullptr);
    ~file_valasztas() override;

    QString open_folder() const { return m_open_folder; }

    // Makes `folder` the open folder of the tree and refills the lists.
    void destination_library_Change(const QString& folder);

public Q_SLOTS:
    void destination_library_Click(const QModelIndex& index);
    void destination_library_DblClick(const QModelIndex& index);
    void destination_lista_DblClick(QListWidgetItem* item);
    void filter_cmd_Click();
    void new_library_Click();
    void oke_Click();
    void cancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // The folder tree and the file lists; the typed fields and the commands, each from its table;
    // their places in the grid and the Tab order.
    void build_views();
    void build_entries();
    void lay_out();
    void refill_lists();
    // Selects the open folder in the tree and scrolls it into view.
    void show_open_folder();
    void show_open_folder_later();
    // A folder or file path typed by the operator: a full path as it stands, any other from the
    // open folder; "." and ".." resolved.
    QString typed_path(const QString& text) const;
    // Enter in the folder field: opens the folder it names, or tells that there is none.
    void open_typed_folder();

    FileDialogRequest& m_request;
    OperatorDialogs& m_dialogs;
    QString m_open_folder;
    // The tree reads its folders in the background and inserts and sorts rows as they arrive, which
    // moves the open folder out of view; until the operator takes over the tree it is shown again.
    bool m_follow_open_folder = true;
    bool m_show_pending = false;

    std::unique_ptr<QAbstractFileIconProvider> m_icons;
    QFileSystemModel* m_folders = nullptr;
    QLabel* m_open_folder_path = nullptr;
    QTreeView* m_destination_library = nullptr;
    QLineEdit* m_directory_nev = nullptr;
    QListWidget* m_destination_file_lista = nullptr;
    QListWidget* m_destination_lista = nullptr;
    QLineEdit* m_destination_nev = nullptr;
    QLineEdit* m_filter_text = nullptr;
    QPushButton* m_filter_cmd = nullptr;
    QLineEdit* m_uj_directory_nev = nullptr;
    QPushButton* m_new_library = nullptr;
    QPushButton* m_oke = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace vardex::gui
