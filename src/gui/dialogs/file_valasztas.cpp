#include "gui/dialogs/file_valasztas.hpp"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

namespace vardex::gui {

namespace {

QString joined(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) {
        return folder + name;
    }
    return folder + QLatin1Char('/') + name;
}

} // namespace

file_valasztas::file_valasztas(FileDialogRequest& request, const QString& root_dir, OperatorDialogs& dialogs,
                               QWidget* parent)
    : QDialog(parent), m_request(request), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("file_valasztas"));
    setWindowTitle(QStringLiteral("File select"));
    setModal(true);
    build();

    // Opening.
    m_request.file_path.clear();
    if (m_request.start_directory.trimmed().isEmpty()) {
        m_request.start_directory = root_dir;
    }
    destination_library_Change(m_request.start_directory);
    m_request.title = m_request.mode == 2 ? QStringLiteral("Enter name") : QStringLiteral("File select");
    setWindowTitle(m_request.title);
    m_filter_text->setText(m_request.extension);
    m_destination_nev->clear();
    m_directory_nev->clear();
    m_uj_directory_nev->clear();
    m_destination_nev->setFocus();
}

void file_valasztas::build() {
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());

    m_destination_library = new QTreeView(this);
    m_destination_library->setObjectName(QStringLiteral("destination_library"));
    m_destination_library->setModel(m_folders);
    m_destination_library->setRootIndex(m_folders->index(QDir::rootPath()));
    for (int column = 1; column < m_folders->columnCount(); ++column) {
        m_destination_library->hideColumn(column);
    }
    m_destination_library->header()->hide();
    m_destination_library->setToolTip(QStringLiteral("<Dblclk> to select"));
    m_destination_library->setMinimumSize(300, 300);

    m_directory_nev = new QLineEdit(this);
    m_directory_nev->setObjectName(QStringLiteral("directory_nev"));

    // The file listing of the open folder; only its entries are used, the visible list shows them.
    m_destination_file_lista = new QListWidget(this);
    m_destination_file_lista->setObjectName(QStringLiteral("destination_file_lista"));
    m_destination_file_lista->hide();

    m_destination_lista = new QListWidget(this);
    m_destination_lista->setObjectName(QStringLiteral("destination_lista"));
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    m_destination_lista->setFont(fixed);
    m_destination_lista->setMinimumSize(260, 300);

    m_destination_nev = new QLineEdit(this);
    m_destination_nev->setObjectName(QStringLiteral("destination_nev"));
    m_destination_nev->setToolTip(QStringLiteral("File name"));

    m_filter_text = new QLineEdit(this);
    m_filter_text->setObjectName(QStringLiteral("filter_text"));
    m_filter_text->setMaximumWidth(80);
    m_filter_cmd = new QPushButton(QStringLiteral("Filter (*.xxx\")"), this);
    m_filter_cmd->setObjectName(QStringLiteral("filter_cmd"));

    m_uj_directory_nev = new QLineEdit(this);
    m_uj_directory_nev->setObjectName(QStringLiteral("uj_directory_nev"));
    m_uj_directory_nev->setToolTip(QStringLiteral("New directory name"));
    m_new_library = new QPushButton(QStringLiteral("&New directory"), this);
    m_new_library->setObjectName(QStringLiteral("new_library"));
    m_new_library->setToolTip(QStringLiteral("Creates a new directory"));

    m_oke = new QPushButton(QStringLiteral("&Ok"), this);
    m_oke->setObjectName(QStringLiteral("oke"));
    m_oke->setToolTip(QStringLiteral("Accept the data end exit"));
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setToolTip(QStringLiteral("Cancel"));
    for (auto* button : {m_filter_cmd, m_new_library, m_oke, m_cancel}) {
        button->setAutoDefault(false);
    }
    // Enter in the name field accepts, as "&Ok" does.
    m_oke->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Directory:"), this), 0, 0);
    grid->addWidget(m_directory_nev, 0, 1, 1, 3);
    grid->addWidget(m_destination_library, 1, 0, 1, 2);
    grid->addWidget(m_destination_lista, 1, 2, 1, 2);
    grid->addWidget(m_destination_file_lista, 1, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("File name:"), this), 2, 0);
    grid->addWidget(m_destination_nev, 2, 1);
    grid->addWidget(m_filter_cmd, 2, 2);
    grid->addWidget(m_filter_text, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("New directory:"), this), 3, 0);
    grid->addWidget(m_uj_directory_nev, 3, 1);
    grid->addWidget(m_new_library, 3, 2, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_oke);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 4, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    const QList<QWidget*> order = {m_uj_directory_nev,
                                   m_oke,
                                   m_cancel,
                                   m_destination_nev,
                                   m_new_library,
                                   m_destination_file_lista,
                                   m_destination_library,
                                   m_directory_nev,
                                   m_filter_cmd,
                                   m_filter_text,
                                   m_destination_lista};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    // The tree is read in the background: once the folders on the way to the open folder are
    // read, show the open folder again.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        if (m_open_folder.startsWith(path)) {
            const QModelIndex open = m_folders->index(m_open_folder);
            m_destination_library->setCurrentIndex(open);
            m_destination_library->scrollTo(open, QAbstractItemView::PositionAtCenter);
        }
    });
    connect(m_destination_library, &QTreeView::clicked, this, &file_valasztas::destination_library_Click);
    connect(m_destination_library, &QTreeView::doubleClicked, this,
            &file_valasztas::destination_library_DblClick);
    connect(m_destination_lista, &QListWidget::itemDoubleClicked, this,
            &file_valasztas::destination_lista_DblClick);
    connect(m_filter_cmd, &QPushButton::clicked, this, &file_valasztas::filter_cmd_Click);
    connect(m_new_library, &QPushButton::clicked, this, &file_valasztas::new_library_Click);
    connect(m_oke, &QPushButton::clicked, this, &file_valasztas::oke_Click);
    connect(m_cancel, &QPushButton::clicked, this, &file_valasztas::cancel_Click);
    resize(720, 480);
}

void file_valasztas::destination_library_Change(const QString& folder) {
    m_open_folder = folder;
    const QModelIndex index = m_folders->index(folder);
    if (index.isValid()) {
        m_destination_library->setCurrentIndex(index);
        m_destination_library->expand(index);
        m_destination_library->scrollTo(index);
    }
    refill_lists();
}

void file_valasztas::refill_lists() {
    m_destination_file_lista->clear();
    const QDir dir(m_open_folder);
    m_destination_file_lista->addItems(dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name));
    m_destination_lista->clear();
    for (int row = 0; row < m_destination_file_lista->count(); ++row) {
        m_destination_lista->addItem(m_destination_file_lista->item(row)->text());
    }
}

void file_valasztas::destination_library_Click(const QModelIndex& index) {
    Q_UNUSED(index)
    refill_lists();
    m_directory_nev->setText(m_open_folder);
}

void file_valasztas::destination_library_DblClick(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    destination_library_Change(m_folders->filePath(index));
    m_directory_nev->setText(m_open_folder);
}

void file_valasztas::destination_lista_DblClick(QListWidgetItem* item) {
    if (item != nullptr) {
        m_destination_nev->setText(item->text());
    }
}

void file_valasztas::filter_cmd_Click() {
    if (m_destination_lista->count() == 0) {
        m_dialogs.beep();
        return;
    }
    // The filter text is trimmed: blanks around it would otherwise remove every entry.
    const QString ending = QLatin1Char('.') + m_filter_text->text().trimmed();
    for (int row = m_destination_lista->count() - 1; row >= 0; --row) {
        if (!m_destination_lista->item(row)->text().endsWith(ending, Qt::CaseSensitive)) {
            delete m_destination_lista->takeItem(row);
        }
    }
}

void file_valasztas::new_library_Click() {
    if (m_directory_nev->text().trimmed().isEmpty()) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("Select directory before!"));
        return;
    }
    if (m_uj_directory_nev->text().trimmed().isEmpty()) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("Fill name before!"));
        return;
    }
    const QString path = joined(m_directory_nev->text(), m_uj_directory_nev->text());
    if (QFileInfo::exists(path)) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("Already exists: ") + path);
        return;
    }
    if (!QDir().mkdir(path)) {
        m_dialogs.beep();
        m_dialogs.message(QStringLiteral("Cannot create the directory ") + path +
                          QStringLiteral(" (no permission or an invalid name)."));
        return;
    }
    // The tree lists the new folder; the open folder stays.
    const QModelIndex parent_index = m_folders->index(m_directory_nev->text());
    if (parent_index.isValid()) {
        m_destination_library->expand(parent_index);
    }
    m_dialogs.beep();
    m_dialogs.message(QStringLiteral("Created!"));
}

void file_valasztas::oke_Click() {
    if (m_destination_nev->text().trimmed().isEmpty()) {
        m_dialogs.beep();
        return;
    }
    m_request.file_path = joined(m_open_folder, m_destination_nev->text());
    if (m_request.mode == kSaveMode && QFileInfo::exists(m_request.file_path) &&
        !ask(m_dialogs, kOverwriteQuestion)) {
        m_request.file_path.clear();
    }
    accept();
}

void file_valasztas::cancel_Click() {
    m_request.file_path.clear();
    reject();
}

} // namespace vardex::gui
