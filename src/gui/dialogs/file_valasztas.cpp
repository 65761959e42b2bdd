/*
 * Lets the user pick a folder and a file name and hands the result back through the caller's
 * FileDialogRequest. The open folder is a state of its own, separate from the item selected in the
 * tree: a double click, Enter or a typed path changes it through destination_library_Change(),
 * which brings the path label, the tree and the file lists into step. oke_Click() joins that
 * folder with the name field; on the other ways out file_path stays empty. The folder model loads
 * in the background, so the tree is scrolled back to the open folder as entries arrive, until the
 * user takes over the tree.
 */
#include "gui/dialogs/file_valasztas.hpp"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include "gui/common/fixed_font.hpp"

namespace vardex::gui {

namespace {

// Icons and type names from the kind of the entry alone. The folder model asks for them on the GUI
// thread for every entry of every folder it reads; the stock provider guesses a file's type from
// its contents, and reading a kernel file such as /proc/kmsg or a pipe without a writer never
// returns.
class KindOnlyIconProvider : public QAbstractFileIconProvider {
public:
    // The three icons are fetched once and handed out as copies afterwards. They come from the
    // application's style, so a QApplication has to exist before this is constructed.
    KindOnlyIconProvider()
        : m_folder(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
          m_file(QApplication::style()->standardIcon(QStyle::SP_FileIcon)),
          m_drive(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon)) {}

    QIcon icon(IconType type) const override {
        switch (type) {
        case Computer:
        case Drive:
        case Network:
            return m_drive;
        case Folder:
        case Desktop:
        case Trashcan:
            return m_folder;
        // Leaves the switch for the plain file icon below, which also serves a type that no case
        // names.
        case File:
            break;
        }
        return m_file;
    }
    // isDir() looks at the kind of the entry and not at its contents, and it follows links, so a
    // link to a folder gets the folder icon.
    QIcon icon(const QFileInfo& info) const override { return info.isDir() ? m_folder : m_file; }
    QString type(const QFileInfo& info) const override {
        return info.isDir() ? QCoreApplication::translate("vardex::gui::file_valasztas", "Folder")
                            : QCoreApplication::translate("vardex::gui::file_valasztas", "File");
    }

private:
    QIcon m_folder;
    QIcon m_file;
    QIcon m_drive;
};

// The cast is valid only for key events, so the type is tested first. Key_Return is the main Enter
// key and Key_Enter the one on the keypad.
bool is_enter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Adds the separator just where it is missing: "/home/op" and "a.hdr" give "/home/op/a.hdr", while
// the root "/" gives "/a.hdr" and not "//a.hdr".
QString joined(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) {
        return folder + name;
    }
    return folder + QLatin1Char('/') + name;
}

} // namespace

// The request and `dialogs` are kept by reference and must outlive the dialog. build() comes
// before the opening steps, which already write to the widgets it makes. The request's path is
// emptied at the start, so closing the window or pressing Esc leaves no file chosen.
file_valasztas::file_valasztas(FileDialogRequest& request, const QString& root_dir, OperatorDialogs& dialogs,
                               QWidget* parent)
    : QDialog(parent), m_request(request), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("file_valasztas"));
    setWindowTitle(tr("File select"));
    setModal(true);
    build();

    // Opening.
    m_request.file_path.clear();
    // A blank start folder falls back to root_dir. The choice is written into the request, so the
    // caller sees it afterwards.
    if (m_request.start_directory.trimmed().isEmpty()) {
        m_request.start_directory = root_dir;
    }
    destination_library_Change(m_request.start_directory);
    m_request.title = m_request.mode == 2 ? tr("Enter name") : tr("File select");
    setWindowTitle(m_request.title);
    // The extension is only filled in here. The list still shows all files of the folder until the
    // filter button is pressed.
    m_filter_text->setText(m_request.extension);
    m_destination_nev->clear();
    m_directory_nev->clear();
    m_uj_directory_nev->clear();
    // Typing can start at once, and Enter in this field presses "&Ok", the default button.
    m_destination_nev->setFocus();
}

// Members such as m_icons are destroyed before the QObject base deletes the children. Left to that
// order, the model would outlive its icon provider, so it is deleted here by hand, after the tree
// has let go of it.
file_valasztas::~file_valasztas() {
    // The model asks the icon provider until it is gone.
    m_destination_library->setModel(nullptr);
    delete m_folders;
}

// The order matters: lay_out() places widgets that the first two steps create, and the connections
// and event filters need them as well.
void file_valasztas::build() {
    build_views();
    build_entries();
    lay_out();

    // The model reads folders in the background, and each batch of new or re-sorted rows can push
    // the open folder out of sight. All three signals therefore ask for it to be shown again.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, &file_valasztas::show_open_folder_later);
    connect(m_folders, &QAbstractItemModel::rowsInserted, this, &file_valasztas::show_open_folder_later);
    connect(m_folders, &QAbstractItemModel::layoutChanged, this, &file_valasztas::show_open_folder_later);
    // Key presses reach the tree itself but mouse and wheel events reach its viewport, so both are
    // watched.
    m_destination_library->installEventFilter(this);
    m_destination_library->viewport()->installEventFilter(this);
    // Enter in the folder field and on the lists opens or takes what it names instead of "&Ok".
    m_directory_nev->installEventFilter(this);
    m_destination_lista->installEventFilter(this);
    connect(m_destination_library, &QTreeView::clicked, this, &file_valasztas::destination_library_Click);
    connect(m_destination_library, &QTreeView::doubleClicked, this,
            &file_valasztas::destination_library_DblClick);
    connect(m_destination_lista, &QListWidget::itemDoubleClicked, this,
            &file_valasztas::destination_lista_DblClick);
    resize(720, 480);
}

void file_valasztas::build_views() {
    m_icons = std::make_unique<KindOnlyIconProvider>();
    m_folders = new QFileSystemModel(this);
    m_folders->setIconProvider(m_icons.get());
    // Folders and drives only; files never appear in the tree and are listed by refill_lists()
    // instead.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());

    m_destination_library = new QTreeView(this);
    m_destination_library->setObjectName(QStringLiteral("destination_library"));
    m_destination_library->setModel(m_folders);
    m_destination_library->setRootIndex(m_folders->index(QDir::rootPath()));
    // Column 0 holds the name; the model's further columns are hidden.
    for (int column = 1; column < m_folders->columnCount(); ++column) {
        m_destination_library->hideColumn(column);
    }
    m_destination_library->header()->hide();
    m_destination_library->setToolTip(tr("<Dblclk> to select"));
    m_destination_library->setMinimumSize(300, 300);

    // Where the file goes: the full path of the open folder, whatever the name field shows.
    m_open_folder_path = new QLabel(this);
    m_open_folder_path->setObjectName(QStringLiteral("open_folder_path"));
    // Without this a folder name that looks like markup would be shown as formatted text instead
    // of as it is written.
    m_open_folder_path->setTextFormat(Qt::PlainText);
    m_open_folder_path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label's own width hint is ignored, so a long path cannot force the dialog wider. The
    // full text is still in the tool tip.
    m_open_folder_path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // The file listing of the open folder; only its entries are used, the visible list shows them.
    m_destination_file_lista = new QListWidget(this);
    m_destination_file_lista->setObjectName(QStringLiteral("destination_file_lista"));
    m_destination_file_lista->hide();

    m_destination_lista = new QListWidget(this);
    m_destination_lista->setObjectName(QStringLiteral("destination_lista"));
    m_destination_lista->setFont(courier_new_font());
    m_destination_lista->setMinimumSize(260, 300);
}

void file_valasztas::build_entries() {
    // The typed fields and the commands; no command is the default of Enter but "&Ok", so Enter in
    // the name field accepts.
    struct Field {
        // A pointer to member lets the loop below store each new line edit in its own variable, so
        // a further field takes one more row in the table.
        QLineEdit* file_valasztas::*field;
        const char* name;
        const char* tip;
        int max_width; // 0: as wide as the layout gives
    };
    static constexpr Field kFields[] = {
        {&file_valasztas::m_directory_nev, "directory_nev", nullptr, 0},
        {&file_valasztas::m_destination_nev, "destination_nev", QT_TR_NOOP("File name"), 0},
        {&file_valasztas::m_filter_text, "filter_text", nullptr, 80},
        {&file_valasztas::m_uj_directory_nev, "uj_directory_nev", QT_TR_NOOP("New directory name"), 0},
    };
    for (const Field& entry : kFields) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QLatin1String(entry.name));
        if (entry.tip != nullptr) {
            // The table holds texts merely marked by QT_TR_NOOP; they are translated here, when
            // the dialog is built.
            field->setToolTip(tr(entry.tip));
        }
        if (entry.max_width > 0) {
            field->setMaximumWidth(entry.max_width);
        }
        this->*entry.field = field;
    }
    struct Command {
        QPushButton* file_valasztas::*button;
        const char* name;
        const char* caption;
        const char* tip;
        void (file_valasztas::*click)();
    };
    static constexpr Command kCommands[] = {
        {&file_valasztas::m_filter_cmd, "filter_cmd", QT_TR_NOOP("Filter (*.xxx\")"), nullptr,
         &file_valasztas::filter_cmd_Click},
        {&file_valasztas::m_new_library, "new_library", QT_TR_NOOP("&New directory"),
         QT_TR_NOOP("Creates a new directory"), &file_valasztas::new_library_Click},
        {&file_valasztas::m_oke, "oke", QT_TR_NOOP("&Ok"), QT_TR_NOOP("Accept the data end exit"),
         &file_valasztas::oke_Click},
        {&file_valasztas::m_cancel, "cancel", QT_TR_NOOP("&Cancel"), QT_TR_NOOP("Cancel"),
         &file_valasztas::cancel_Click},
    };
    for (const Command& command : kCommands) {
        auto* button = new QPushButton(tr(command.caption), this);
        button->setObjectName(QLatin1String(command.name));
        if (command.tip != nullptr) {
            button->setToolTip(tr(command.tip));
        }
        // Push buttons in a dialog are auto-default unless told otherwise, and one that had the
        // focus would then take Enter away from "&Ok".
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command.click);
        this->*command.button = button;
    }
    m_oke->setDefault(true);
}

void file_valasztas::lay_out() {
    const auto caption = [this](const char* text) { return new QLabel(tr(text), this); };
    struct Cell {
        QWidget* widget;
        int row;
        int column;
        int rows;
        int columns;
    };
    // Row, column and spans of each widget. The two file lists share one cell; that works because
    // destination_file_lista is hidden and takes no room.
    const Cell cells[] = {
        {caption(QT_TR_NOOP("Open folder:")), 0, 0, 1, 1},
        {m_open_folder_path, 0, 1, 1, 3},
        {caption(QT_TR_NOOP("Directory:")), 1, 0, 1, 1},
        {m_directory_nev, 1, 1, 1, 3},
        {m_destination_library, 2, 0, 1, 2},
        {m_destination_lista, 2, 2, 1, 2},
        {m_destination_file_lista, 2, 2, 1, 2},
        {caption(QT_TR_NOOP("File name:")), 3, 0, 1, 1},
        {m_destination_nev, 3, 1, 1, 1},
        {m_filter_cmd, 3, 2, 1, 1},
        {m_filter_text, 3, 3, 1, 1},
        {caption(QT_TR_NOOP("New directory:")), 4, 0, 1, 1},
        {m_uj_directory_nev, 4, 1, 1, 1},
        {m_new_library, 4, 2, 1, 2},
    };
    auto* grid = new QGridLayout(this);
    for (const Cell& cell : cells) {
        grid->addWidget(cell.widget, cell.row, cell.column, cell.rows, cell.columns);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_oke);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    // The order in which Tab moves through the dialog, independent of the places in the grid.
    // setTabOrder works on pairs, so the loop links each widget to the one before it.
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
}

// The one place where the open folder changes. m_open_folder is set first because
// show_open_folder() and refill_lists() read it. The folder field is not touched: the constructor
// clears it, and callers that keep the dialog open copy the new folder into it afterwards.
void file_valasztas::destination_library_Change(const QString& folder) {
    m_open_folder = folder;
    m_open_folder_path->setText(QDir::toNativeSeparators(folder));
    m_open_folder_path->setToolTip(m_open_folder_path->text());
    // Starts the following again even if the user had moved the tree before, since a new folder is
    // now to be shown.
    m_follow_open_folder = true;
    const QModelIndex index = m_folders->index(folder);
    if (index.isValid()) {
        // Expanding makes the model read the folder, so its subfolders may appear later, through
        // the signals connected in build().
        m_destination_library->expand(index);
    }
    show_open_folder();
    refill_lists();
}

void file_valasztas::show_open_folder() {
    m_show_pending = false;
    const QModelIndex open = m_folders->index(m_open_folder);
    // An index may be invalid when the model does not know the path; the tree then stays where it
    // was.
    if (open.isValid()) {
        m_destination_library->setCurrentIndex(open);
        m_destination_library->scrollTo(open, QAbstractItemView::PositionAtCenter);
    }
}

// A folder with many entries can send a burst of signals; m_show_pending folds them into one
// scroll.
void file_valasztas::show_open_folder_later() {
    if (m_follow_open_folder && !m_show_pending) {
        m_show_pending = true;
        // Runs after the current events are handled, when the view has taken in the new rows. With
        // `this` as context the call is dropped if the dialog is destroyed first. Following is
        // tested again inside, since the user may have touched the tree in the meantime.
        QTimer::singleShot(0, this, [this] {
            if (m_follow_open_folder) {
                show_open_folder();
            }
            m_show_pending = false;
        });
    }
}

// The scroll made in the constructor came before the dialog was on screen with its final sizes, so
// it is asked for again.
void file_valasztas::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    show_open_folder_later();
}

// Returning true uses up the Enter, so it does not go on to the default button and close the
// dialog. Other events are passed on after a look at whether the user has begun to move around in
// the tree.
bool file_valasztas::eventFilter(QObject* watched, QEvent* event) {
    if (is_enter(event)) {
        if (watched == m_directory_nev) {
            open_typed_folder();
            return true;
        }
        if (watched == m_destination_library) {
            // Set before the call because opening a valid folder turns following on again; with no
            // current item it stays off.
            m_follow_open_folder = false;
            destination_library_DblClick(m_destination_library->currentIndex());
            return true;
        }
        if (watched == m_destination_lista) {
            // The file goes into the name field, where the next Enter accepts it.
            destination_lista_DblClick(m_destination_lista->currentItem());
            m_destination_nev->setFocus();
            return true;
        }
    }
    if (watched != m_destination_library && watched != m_destination_library->viewport()) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // From here on the tree is the user's: rows that load later no longer pull it back to the
        // open folder. Opening another folder resumes the following.
        m_follow_open_folder = false;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void file_valasztas::refill_lists() {
    m_destination_file_lista->clear();
    // Regular files (and links to them) only: no hidden files, pipes, sockets or devices. The names
    // come from the folder listing; no file is opened.
    const QFileInfoList files = QDir(m_open_folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        // isFile() looks at the target of a link, so a link is listed when it leads to a regular
        // file.
        if (file.isFile()) {
            m_destination_file_lista->addItem(file.fileName());
        }
    }
    m_destination_lista->clear();
    // The visible list starts as a copy of the hidden one. filter_cmd_Click() removes entries from
    // the visible list alone.
    for (int row = 0; row < m_destination_file_lista->count(); ++row) {
        m_destination_lista->addItem(m_destination_file_lista->item(row)->text());
    }
}

// A single click does not open the clicked folder. It reads the open one again, which also brings
// back entries a filter has removed, and puts its path into the folder field.
void file_valasztas::destination_library_Click(const QModelIndex& index) {
    Q_UNUSED(index)
    refill_lists();
    m_directory_nev->setText(m_open_folder);
}

void file_valasztas::destination_library_DblClick(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    // Copies of the path, not the index, are kept from here on, so later changes in the model
    // cannot make them stale.
    destination_library_Change(m_folders->filePath(index));
    m_directory_nev->setText(m_open_folder);
}

// Enter on an empty list passes null here, and the name field then keeps its text.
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
    // Runs from the last row to the first because taking a row moves up those after it. With "hdr"
    // the ending is ".hdr": "a.hdr" stays, "a.HDR" and "ahdr" go. A second filter works on what
    // the first one left.
    for (int row = m_destination_lista->count() - 1; row >= 0; --row) {
        if (!m_destination_lista->item(row)->text().endsWith(ending, Qt::CaseSensitive)) {
            // takeItem() hands the item over to the caller, so it has to be deleted here.
            delete m_destination_lista->takeItem(row);
        }
    }
}

// Creates the folder under the path in the folder field, which is empty when the dialog opens; a
// folder has to be clicked, opened or typed first. Each failed check gives its own message and
// leaves both fields as they are for another try.
void file_valasztas::new_library_Click() {
    if (m_directory_nev->text().trimmed().isEmpty()) {
        m_dialogs.beep();
        m_dialogs.message(tr("Select directory before!"));
        return;
    }
    if (m_uj_directory_nev->text().trimmed().isEmpty()) {
        m_dialogs.beep();
        m_dialogs.message(tr("Fill name before!"));
        return;
    }
    const QString path = joined(m_directory_nev->text(), m_uj_directory_nev->text());
    // Tested before mkdir, which also fails for an existing folder, so that the user gets the
    // message that fits.
    if (QFileInfo::exists(path)) {
        m_dialogs.beep();
        m_dialogs.message(tr("Already exists: %1").arg(path));
        return;
    }
    // mkdir creates one level only, so the parent folder must already exist.
    if (!QDir().mkdir(path)) {
        m_dialogs.beep();
        m_dialogs.message(tr("Cannot create the directory %1 (no permission or an invalid name).").arg(path));
        return;
    }
    // The tree lists the new folder; the open folder stays.
    const QModelIndex parent_index = m_folders->index(m_directory_nev->text());
    if (parent_index.isValid()) {
        m_destination_library->expand(parent_index);
    }
    m_dialogs.beep();
    m_dialogs.message(tr("Created!"));
}

// Turns typed text into a full path. With "/home/op" open, "logs/../a.hdr" becomes
// "/home/op/a.hdr", while "/tmp/a.hdr" is kept as it is. A relative path counts from the open
// folder, not from the working directory of the program.
QString file_valasztas::typed_path(const QString& text) const {
    const QString path = QDir::fromNativeSeparators(text);
    if (QDir::isAbsolutePath(path)) {
        return QDir::cleanPath(path);
    }
    return QDir::cleanPath(joined(m_open_folder, path));
}

void file_valasztas::open_typed_folder() {
    // Blank text is caught before typed_path(), which would otherwise turn it into the open folder
    // itself and report no error.
    const QString text = m_directory_nev->text().trimmed();
    const QString folder = text.isEmpty() ? QString() : typed_path(text);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        m_dialogs.beep();
        m_dialogs.message(tr("No such directory: %1").arg(folder.isEmpty() ? text : folder));
        return;
    }
    destination_library_Change(folder);
    m_directory_nev->setText(m_open_folder);
}

// Accepts a plain name or a path. With "/home/op" open, "logs/a.hdr" is not a folder, so
// "/home/op/logs" is opened, the name becomes "a.hdr", and the two are joined again below. If the
// text names a folder instead, that folder is opened and the dialog stays up for a file name.
void file_valasztas::oke_Click() {
    if (m_destination_nev->text().trimmed().isEmpty()) {
        m_dialogs.beep();
        return;
    }
    const QString name = QDir::fromNativeSeparators(m_destination_nev->text());
    if (name.contains(QLatin1Char('/'))) {
        // A path typed in the name field: a full one as it stands, another from the open folder;
        // a folder is opened, a file taken.
        const QString path = typed_path(name);
        if (QFileInfo(path).isDir()) {
            destination_library_Change(path);
            m_directory_nev->setText(m_open_folder);
            m_destination_nev->clear();
            return;
        }
        destination_library_Change(QFileInfo(path).path());
        m_destination_nev->setText(QFileInfo(path).fileName());
    }
    m_request.file_path = joined(m_open_folder, m_destination_nev->text());
    // The conditions are tested from left to right, so the question appears only in save mode and
    // only for a path that exists. Answering no empties the path, and the dialog still closes
    // through accept(); the caller therefore has to look at file_path as well as at the dialog's
    // result.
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
