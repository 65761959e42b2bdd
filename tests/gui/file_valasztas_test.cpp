/*
 * Drives the file_valasztas dialog with real key and mouse events, and in places by calling its
 * click handlers directly, then checks what it leaves in the FileDialogRequest and in its widgets.
 * init() gives each test a fresh temporary folder with the same three files and one empty
 * subfolder, and a cleared ScriptedDialogs that queues the answers and records beeps, messages and
 * questions. The request and the scripted dialogs are shared with the dialog, so tests read their
 * results from them after the event. The helpers at the top watch for blocked or unwanted file
 * access from their own threads or through inotify, and so must be set up before the dialog opens
 * the folder. Folder loading in the tree is asynchronous, hence the waits on signals and
 * conditions.
 */
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "gui/dialogs/file_valasztas.hpp"
#include "gui/support/gui_fixture.hpp"

using vardex::gui::file_valasztas;
using vardex::gui::FileDialogRequest;
using vardex::gui::kOpenMode;
using vardex::gui::kSaveMode;
using vardex::gui::testing::ScriptedDialogs;
using vardex::gui::testing::write_bytes;

using namespace Qt::StringLiterals;

namespace {

// Ends the test run when the GUI thread has not come back within the limit: a blocked read can
// not be interrupted, so a hang would otherwise last for ever.
class Watchdog {
public:
    // The thread starts inside the initializer list and sleeps on m_done until the destructor
    // disarms it or the limit passes. Put it at the top of the scope it guards: what is destroyed
    // before it is still covered.
    Watchdog(std::chrono::seconds limit, QString what)
        : m_what(std::move(what)), m_thread([this, limit] {
              std::unique_lock lock(m_mutex);
              // With the predicate, wait_for returns false only when the limit has passed and
              // m_disarmed is still false; a spurious wake-up just goes back to waiting.
              if (!m_done.wait_for(lock, limit, [this] { return m_disarmed; })) {
                  std::fprintf(stderr, "FAIL! %s: the GUI thread was blocked\n", qPrintable(m_what));
                  std::fflush(stderr);
                  // _Exit ends the process without running destructors or exit handlers, which
                  // could wait for the blocked thread. The message is flushed first for the same
                  // reason, and status 1 marks the run as failed.
                  std::_Exit(1);
              }
          }) {}
    // Disarms and then joins, so the thread is gone before the mutex and condition variable it
    // uses are destroyed.
    ~Watchdog() {
        {
            // The flag changes under the mutex; otherwise the notify could fall between the
            // thread's test of the predicate and its sleep, and the thread would wait out the
            // whole limit.
            std::lock_guard lock(m_mutex);
            m_disarmed = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    // The thread's lambda holds `this`, so a copy would leave it pointing at another object.
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    QString m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    // Must stay the last member: members are built in declaration order, and the thread uses the
    // ones above as soon as it starts.
    std::thread m_thread;
};

// Tells whether anybody opened the pipe for reading. Such an open() waits for a writer, so the
// probe plays the writer: the reader is set free and the test fails instead of hanging.
class PipeReaderProbe {
public:
    // The thread tries the pipe about every 10 ms until the destructor stops it. Here too m_thread
    // is declared last, after the path and flags it reads.
    explicit PipeReaderProbe(const QString& pipe)
        : m_path(QFile::encodeName(pipe)), m_thread([this] {
              while (!m_stop.load()) {
                  // A non-blocking open for writing fails on a pipe that nobody has open for
                  // reading, so a valid descriptor is itself the proof of a reader. Without
                  // O_NONBLOCK the probe would wait for a reader and could not be stopped.
                  const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      m_reader_seen.store(true);
                      // The byte lets a waiting read return, and the close after it gives the
                      // reader end of file. The result does not matter, since the reader has
                      // already been noted.
                      [[maybe_unused]] const auto written = ::write(fd, "x", 1);
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    ~PipeReaderProbe() {
        // The loop looks at the flag once per round, so the join takes about one 10 ms sleep at
        // most.
        m_stop.store(true);
        m_thread.join();
    }
    PipeReaderProbe(const PipeReaderProbe&) = delete;
    PipeReaderProbe& operator=(const PipeReaderProbe&) = delete;

    // Once true it stays true, even if the reader has closed the pipe again; it can be asked while
    // the thread runs because the flag is atomic.
    bool reader_seen() const { return m_reader_seen.load(); }

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_reader_seen{false};
    std::thread m_thread;
};

// Names of the files in one folder that were opened while the watch was on (the folder itself
// and its subfolders are not counted: listing them is how a folder is read).
class OpenedFiles {
public:
    // A watch on a folder also reports opens of the entries directly in it, with their names.
    // IN_NONBLOCK lets names() stop at an empty queue instead of waiting for the next event.
    explicit OpenedFiles(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0) {
            inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
        }
    }
    ~OpenedFiles() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    // To be checked before trusting an empty names(): without a descriptor the read there fails at
    // once and the list is empty too.
    bool watching() const { return m_fd >= 0; }

    // Drains the event queue, so a second call returns only what was opened since the first. A
    // file opened twice can appear twice.
    QStringList names() const {
        QStringList opened;
        // The kernel writes inotify_event records straight into this buffer, so it needs their
        // alignment for the cast below.
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t size = ::read(m_fd, buffer, sizeof buffer);
            // Zero or a negative size ends the loop; with the non-blocking descriptor, an empty
            // queue gives -1.
            if (size <= 0) {
                return opened;
            }
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An event about the watched folder itself carries no name (len is 0), and
                // IN_ISDIR marks a subfolder; both come from listing, not from reading a file.
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0) {
                    opened.append(QFile::decodeName(event->name));
                }
                // Records vary in length: len counts the name with its padding zeros. With a
                // 16-byte header and len 16, the next event starts 32 bytes further on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
};

// Returns false when the pipe cannot be made, also when something already exists at the path.
bool make_pipe(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A listening Unix socket at `path`; returns its descriptor, or -1.
int make_socket(const QString& path) {
    // The socket address holds bytes, so the length checked below is that of the encoded name,
    // which can exceed the number of characters.
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // A name exactly as long as sun_path is refused too, because one byte must remain for the
    // closing zero. That zero comes from the `{}` initialisation, as the copy adds none.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind() is what creates the socket's entry in the folder. Closing the descriptor later does
    // not remove that entry; it goes with the temporary folder.
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // Also reached when socket() itself failed, and then returns its -1. A valid descriptor
    // belongs to the caller, who closes it.
    return fd;
}

// Texts in row order, so comparing with a QStringList checks the sorting as well as the contents.
QStringList entries(const QListWidget* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        names.append(list->item(row)->text());
    }
    return names;
}

} // namespace

// Qt Test calls the private slots by name: init() and cleanup() run around each test function, and
// around each row where a function with the same name plus `_data` supplies rows. A renamed test
// must take its `_data` partner along.
class FileValasztasTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opening_sets_the_request_and_lists_the_files();
    void file_list_holds_only_ordinary_files();
    void opening_a_folder_reads_no_file_data();
    void opening_a_folder_reads_no_file();
    void every_showing_shows_the_open_folder();
    void blank_start_folder_opens_the_root();
    void ok_returns_the_typed_name();
    void ok_refuses_an_empty_or_blank_name();
    void save_mode_asks_before_an_existing_name_data();
    void save_mode_asks_before_an_existing_name();
    void new_name_or_open_mode_asks_nothing();
    void cancel_and_frame_return_nothing();
    void filter_keeps_the_exact_ending();
    void filter_on_an_empty_list_beeps();
    void double_click_takes_a_file_name();
    void folder_tree_opens_and_selects();
    void new_directory_flow();
    void typed_paths_in_the_name_field_data();
    void typed_paths_in_the_name_field();
    void enter_opens_the_folder_named_or_selected();
    void enter_on_a_file_takes_its_name();
    void first_letters_select_an_entry();
    void tool_tips_data();
    void tool_tips();
    void captions_and_tab_order();

private:
    // Held by pointer so that init() can replace it; the old folder is then removed with
    // everything the test put into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Outlives the dialogs, which are locals of the tests. A test that expects a question must
    // queue the answer here before the click that raises it.
    ScriptedDialogs m_dialogs;
    QString folder() const { return m_dir->path(); }
    // Gives nullptr when no child has both this object name and type T. The tests use the result
    // unchecked, so a renamed widget shows up as a crash rather than a failed comparison.
    template <typename T> static T* child(const QDialog& dialog, const char* name) {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    // The dialog writes its title and chosen path back into the request, so callers keep the
    // returned copy in a local variable declared before the dialog.
    FileDialogRequest request(int mode) const {
        FileDialogRequest r;
        r.start_directory = folder();
        r.extension = QStringLiteral("edi");
        r.mode = mode;
        return r;
    }
};

// The list sorts these as a.EDI, b.edi, c.txt, and several tests count on it: row 1 is b.edi and
// row 2 is c.txt. The capital ending shows that the filter heeds case, and "sub" stays empty
// unless a test fills it.
void FileValasztasTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // Starts beeps, messages, questions and answers afresh, so the exact counts in the tests do
    // not depend on which test ran before.
    m_dialogs = ScriptedDialogs();
    for (const char* name : {"b.edi", "a.EDI", "c.txt"}) {
        write_bytes(m_dir->filePath(QString::fromLatin1(name)), "x");
    }
    QDir(folder()).mkdir(QStringLiteral("sub"));
}

void FileValasztasTest::cleanup() {
    vardex::gui::testing::verify_all_scripted();
    // An unused answer means that a question the test expected was not raised, which its other
    // checks might not notice.
    QVERIFY2(m_dialogs.answers.isEmpty(), "a scripted answer was never asked for");
}

// Each name that must be left out fails in one way only: most end in .log like the accepted b.log,
// so it is the kind of entry, not the ending, that decides.
void FileValasztasTest::file_list_holds_only_ordinary_files() {
    const QString mixed = folder() + QStringLiteral("/mixed");
    QVERIFY(QDir().mkdir(mixed));
    for (const char* name : {"b.log", "a.txt", ".hidden.log"}) {
        write_bytes(mixed + QLatin1Char('/') + QString::fromLatin1(name), "x");
    }
    QVERIFY(make_pipe(mixed + QStringLiteral("/pipe.log")));
    const int socket = make_socket(mixed + QStringLiteral("/socket.log"));
    QVERIFY(socket >= 0);
    // Two links: the one to an existing file must be listed under its own name, the one whose
    // target is missing must not.
    QVERIFY(QFile::link(mixed + QStringLiteral("/b.log"), mixed + QStringLiteral("/link.log")));
    QVERIFY(QFile::link(mixed + QStringLiteral("/gone.log"), mixed + QStringLiteral("/dangling.log")));
    QVERIFY(QDir(mixed).mkdir(QStringLiteral("folder.log")));

    FileDialogRequest r = request(kOpenMode);
    r.start_directory = mixed;
    file_valasztas dialog(r, folder(), m_dialogs);
    ::close(socket);
    // The socket was closed before this check because a failing QCOMPARE returns from the function
    // at once and would skip any clean-up after it.
    QCOMPARE(entries(child<QListWidget>(dialog, "destination_lista")),
             (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.log"), QStringLiteral("link.log")}));
}

void FileValasztasTest::opening_a_folder_reads_no_file_data() {
    QTest::addColumn<QString>("system_folder"); // empty: a folder of the test's own
    QTest::newRow("pipe and files without extension") << QString();
    QTest::newRow("kernel files") << QStringLiteral("/proc");
    QTest::newRow("device files") << QStringLiteral("/dev");
}

// Runs against a folder built here, where the open calls can be watched, and against two system
// folders, where the test only shows that opening them finishes.
void FileValasztasTest::opening_a_folder_reads_no_file() {
    QFETCH(QString, system_folder);
    QString open = system_folder;
    // Both stay empty for the system folders, so the checks at the end apply only to the test's
    // own folder.
    std::optional<OpenedFiles> opened;
    std::optional<PipeReaderProbe> pipe_reader;
    if (open.isEmpty()) {
        // A pipe without a writer blocks whoever opens it; files without an extension are the
        // ones a type guess would read.
        open = folder() + QStringLiteral("/special");
        QVERIFY(QDir().mkdir(open));
        QVERIFY(make_pipe(open + QStringLiteral("/pipe")));
        write_bytes(open + QStringLiteral("/notes"), "plain words");
        write_bytes(open + QStringLiteral("/README"), "#!/bin/sh\n");
        // The watch starts after the files are written, since write_bytes() opens them and would
        // be counted. The probe comes later still; its failed attempts open nothing and so leave
        // no event.
        opened.emplace(open);
        QVERIFY(opened->watching());
        pipe_reader.emplace(open + QStringLiteral("/pipe"));
    } else if (!QFileInfo(open).isDir()) {
        QSKIP("no such folder on this system");
    }

    {
        // Declared before the dialog and therefore destroyed after it, so a hang while the dialog
        // is being torn down is caught as well. The 60 seconds exceed the two waits below (20 +
        // 20), so a merely slow load fails as an ordinary check and only a blocked thread ends the
        // run.
        const Watchdog watchdog(std::chrono::seconds(60), QStringLiteral("opening ") + open);
        FileDialogRequest r = request(kOpenMode);
        r.start_directory = open;
        file_valasztas dialog(r, folder(), m_dialogs);
        auto* tree = child<QTreeView>(dialog, "destination_library");
        // The text form of the signal is needed because model() returns the general model type,
        // which does not declare directoryLoaded. The spy is set before show() so that an early
        // load is not missed.
        QSignalSpy loaded(tree->model(), SIGNAL(directoryLoaded(QString)));
        dialog.show();
        // The operator opens the folder in the tree: its entries are read and shown.
        dialog.destination_library_DblClick(qobject_cast<QFileSystemModel*>(tree->model())->index(open));
        // The signal comes for other folders too, such as the parents of the open one, so the
        // recorded calls are searched for this path instead of waiting for the first.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::any_of(loaded.cbegin(), loaded.cend(), [&](const QList<QVariant>& args) {
                    return args.front().toString() == open;
                });
            },
            20000));
        QTRY_VERIFY_WITH_TIMEOUT(
            tree->isExpanded(qobject_cast<QFileSystemModel*>(tree->model())->index(open)), 20000);
    }
    // Checked after the block above, when the dialog is gone, so files opened during its closing
    // would count too.
    if (pipe_reader) {
        QVERIFY2(!pipe_reader->reader_seen(), "the pipe was opened");
    }
    if (opened) {
        QCOMPARE(opened->names(), QStringList());
    }
}

// Opens the dialog twice on a folder that sorts behind 80 others and expects the tree to scroll to
// it both times.
void FileValasztasTest::every_showing_shows_the_open_folder() {
    // Many folders beside the open one, read after the tree is first laid out, push it down.
    for (int i = 0; i < 80; ++i) {
        // Padding to two digits gives f00 to f79, all sorted before "zz".
        QVERIFY(QDir(folder()).mkdir(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'))));
    }
    const QString open = folder() + QStringLiteral("/zz");
    QVERIFY(QDir().mkdir(open));
    for (const int showing : {1, 2}) {
        FileDialogRequest r = request(kSaveMode);
        r.start_directory = open;
        file_valasztas dialog(r, folder(), m_dialogs);
        auto* tree = child<QTreeView>(dialog, "destination_library");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Waits for the parent folder, not for zz: it is the arrival of the parent's many rows
        // that moves zz out of sight.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return std::any_of(loaded.cbegin(), loaded.cend(), [&](const QList<QVariant>& args) {
                    return args.front().toString() == folder();
                });
            },
            10000));
        // The tree follows the open folder through every later load until the operator acts, so
        // it must come to show it, current and selected, whenever the loading ends. (Rows come and
        // go while it loads: the folder's index is asked for anew each time.)
        const auto shows_open = [&] {
            // Being current and selected is not enough: the whole row must lie inside the
            // viewport, so a row cut off at the edge does not pass.
            const QModelIndex shown = model->index(open);
            return tree->currentIndex() == shown && tree->selectionModel()->isSelected(shown) &&
                   tree->viewport()->rect().contains(tree->visualRect(shown));
        };
        const QByteArray where = "showing " + QByteArray::number(showing);
        QTRY_VERIFY2_WITH_TIMEOUT(shows_open(), where.constData(), 10000);
        auto* path = child<QLabel>(dialog, "open_folder_path");
        QVERIFY2(path->isVisible(), where.constData());
        QCOMPARE(path->text(), QDir::toNativeSeparators(open));
        // The label above already names the open folder, while this field stays empty until the
        // operator opens or clicks a folder.
        QCOMPARE(child<QLineEdit>(dialog, "directory_nev")->text(), QString());
        dialog.close();
    }
}

// The constructor changes the request at once: a path left from an earlier use is emptied and the
// title is set by the mode. The second argument does not exist on disk, yet nothing depends on it
// because the request names a start folder.
void FileValasztasTest::opening_sets_the_request_and_lists_the_files() {
    FileDialogRequest r = request(kOpenMode);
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

    FileDialogRequest save = request(kSaveMode);
    file_valasztas save_dialog(save, QStringLiteral("/nowhere"), m_dialogs);
    QCOMPARE(save.title, QStringLiteral("Enter name"));
    QCOMPARE(save_dialog.windowTitle(), QStringLiteral("Enter name"));
}

void FileValasztasTest::blank_start_folder_opens_the_root() {
    FileDialogRequest r = request(kOpenMode);
    // Only blanks count as no start folder. The constructor then takes its second argument and
    // also writes it back into the request.
    r.start_directory = QStringLiteral("   ");
    file_valasztas dialog(r, folder(), m_dialogs);
    QCOMPARE(r.start_directory, folder());
    QCOMPARE(dialog.open_folder(), folder());
}

void FileValasztasTest::ok_returns_the_typed_name() {
    // Blanks around the name are kept; a file that does not exist is returned in open mode.
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), QStringLiteral(" new.log "));
    QTest::mouseClick(child<QPushButton>(dialog, "oke"), Qt::LeftButton);
    // The blank typed before the name follows the slash directly: " new.log " becomes the folder
    // plus "/ new.log ".
    QCOMPARE(r.file_path, folder() + QStringLiteral("/ new.log "));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_dialogs.questions.isEmpty());
}

// Two clicks, one with the field empty and one with three blanks, give one beep each and no
// message; the dialog stays open for a proper name.
void FileValasztasTest::ok_refuses_an_empty_or_blank_name() {
    FileDialogRequest r = request(kSaveMode);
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

void FileValasztasTest::save_mode_asks_before_an_existing_name_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes returns the path") << true;
    QTest::newRow("No returns nothing") << false;
}

// c.txt comes from init(), so saving under it raises the overwrite question, answered here from
// the queue.
void FileValasztasTest::save_mode_asks_before_an_existing_name() {
    QFETCH(bool, yes);
    m_dialogs.answers.enqueue(yes);
    FileDialogRequest r = request(kSaveMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), QStringLiteral("c.txt"));
    QTest::mouseClick(child<QPushButton>(dialog, "oke"), Qt::LeftButton);
    QCOMPARE(m_dialogs.questions.size(), 1);
    QCOMPARE(m_dialogs.questions.front().question_index, vardex::gui::kOverwriteQuestion);
    QCOMPARE(r.file_path, yes ? folder() + QStringLiteral("/c.txt") : QString());
    // The dialog closes after "No" as well; the caller tells the two apart only by the empty path.
    QVERIFY(dialog.isHidden());
}

// The question needs both save mode and an existing file. Each case here has just one of the two,
// and no answer is queued.
void FileValasztasTest::new_name_or_open_mode_asks_nothing() {
    const QList<std::pair<int, QString>> cases = {{kSaveMode, QStringLiteral("new.txt")},
                                                  {kOpenMode, QStringLiteral("c.txt")}};
    for (const auto& [mode, name] : cases) {
        FileDialogRequest r = request(mode);
        file_valasztas dialog(r, folder(), m_dialogs);
        QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), name);
        dialog.oke_Click();
        QCOMPARE(r.file_path, folder() + QLatin1Char('/') + name);
    }
    QVERIFY(m_dialogs.questions.isEmpty());
}

void FileValasztasTest::cancel_and_frame_return_nothing() {
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    // A name is typed first, to show that leaving by Cancel drops it instead of returning it.
    QTest::keyClicks(child<QLineEdit>(dialog, "destination_nev"), QStringLiteral("c.txt"));
    QTest::mouseClick(child<QPushButton>(dialog, "cancel"), Qt::LeftButton);
    QCOMPARE(r.file_path, QString());
    QVERIFY(dialog.isHidden());

    file_valasztas framed(r, folder(), m_dialogs);
    framed.show();
    // close() takes the same way as the close button on the window frame.
    framed.close();
    QCOMPARE(r.file_path, QString());
}

void FileValasztasTest::filter_keeps_the_exact_ending() {
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    auto* list = child<QListWidget>(dialog, "destination_lista");
    dialog.show();
    QTest::mouseClick(child<QPushButton>(dialog, "filter_cmd"), Qt::LeftButton);
    // With "edi" as the filter, b.edi stays and a.EDI goes: the ending is compared with its case.
    // The second click filters the list already filtered and must change nothing.
    QCOMPARE(entries(list), QStringList{QStringLiteral("b.edi")});
    QTest::mouseClick(child<QPushButton>(dialog, "filter_cmd"), Qt::LeftButton);
    QCOMPARE(entries(list), QStringList{QStringLiteral("b.edi")});
    // Blanks around the filter text do not empty the list.
    child<QLineEdit>(dialog, "filter_text")->setText(QStringLiteral(" edi "));
    dialog.filter_cmd_Click();
    QCOMPARE(entries(list), QStringList{QStringLiteral("b.edi")});
    // Clicking the folder brings every file back.
    dialog.destination_library_Click(QModelIndex());
    // An invalid index was enough for the click, since a single click lists the open folder again
    // whichever row it hits. The count is the three files from init(); "sub" is not among them.
    QCOMPARE(list->count(), 3);
    QCOMPARE(m_dialogs.beeps, 0);
}

// "sub" holds no file, so there is nothing to filter and the button answers with a beep.
void FileValasztasTest::filter_on_an_empty_list_beeps() {
    FileDialogRequest r = request(kOpenMode);
    r.start_directory = folder() + QStringLiteral("/sub");
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.filter_cmd_Click();
    QCOMPARE(m_dialogs.beeps, 1);
}

void FileValasztasTest::double_click_takes_a_file_name() {
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    auto* list = child<QListWidget>(dialog, "destination_lista");
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Row 2 is c.txt in the sorted list. The clicks go to the viewport, because that is the widget
    // of an item view that receives the mouse, and visualItemRect() is in its coordinates.
    const QRect rect = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(child<QLineEdit>(dialog, "destination_nev")->text(), QStringLiteral("c.txt"));
}

// Contrasts the two handlers with the same index: the single click leaves the open folder as it
// is, the double click moves it, and the name typed afterwards is joined to the new folder.
void FileValasztasTest::folder_tree_opens_and_selects() {
    write_bytes(folder() + QStringLiteral("/sub/inner.log"), "x");
    FileDialogRequest r = request(kOpenMode);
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

// Each row gives the text typed, the path expected back and the folder left open. "sub/../c.txt"
// shows that the path is resolved before the folder is taken from it: the file is c.txt in the
// start folder, so that folder stays open.
void FileValasztasTest::typed_paths_in_the_name_field_data() {
    QTest::addColumn<QString>("typed");  // "%1" stands for the start folder
    QTest::addColumn<QString>("taken");  // the file path returned, "" when none
    QTest::addColumn<QString>("opened"); // the open folder afterwards
    const QString sub = QStringLiteral("%1/sub");
    QTest::newRow("full path") << u"%1/sub/inner.log"_s << u"%1/sub/inner.log"_s << sub;
    QTest::newRow("relative") << u"sub/inner.log"_s << u"%1/sub/inner.log"_s << sub;
    QTest::newRow("dot dot") << u"sub/../c.txt"_s << u"%1/c.txt"_s << u"%1"_s;
    // The file does not exist, but its folder does; that is enough for the path to be returned and
    // for "sub" to become the open folder.
    QTest::newRow("new file in a folder") << u"sub/new.edi"_s << u"%1/sub/new.edi"_s << sub;
    QTest::newRow("folder opens") << u"%1/sub"_s << QString() << sub;
    QTest::newRow("relative folder opens") << u"./sub/"_s << QString() << sub;
}

// A path typed in the name field and Enter: a file is taken, a folder opened.
void FileValasztasTest::typed_paths_in_the_name_field() {
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QFETCH(QString, opened);
    write_bytes(folder() + QStringLiteral("/sub/inner.log"), "x");
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* name = child<QLineEdit>(dialog, "destination_nev");
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    // arg() puts the temporary folder in place of "%1"; a text without the mark, such as
    // "sub/inner.log", comes back unchanged.
    QTest::keyClicks(name, typed.arg(folder()));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(dialog.open_folder(), opened.arg(folder()));
    // No path expected means that the text named a folder: the dialog opens it, empties the field
    // for a file name and stays on the screen.
    if (taken.isEmpty()) {
        QVERIFY(r.file_path.isEmpty());
        QVERIFY(dialog.isVisible());
        QVERIFY(name->text().isEmpty());
    } else {
        QCOMPARE(r.file_path, taken.arg(folder()));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(m_dialogs.beeps, 0);
}

void FileValasztasTest::enter_opens_the_folder_named_or_selected() {
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* directory = child<QLineEdit>(dialog, "directory_nev");

    // The folder field: relative to the open folder or full; a folder that is not there is told.
    QTest::keyClicks(directory, QStringLiteral("sub"));
    // "sub" is resolved against the open folder, and the field is then rewritten with the full
    // path.
    QTest::keyClick(directory, Qt::Key_Return);
    QCOMPARE(dialog.open_folder(), folder() + QStringLiteral("/sub"));
    QCOMPARE(directory->text(), folder() + QStringLiteral("/sub"));
    directory->setText(QStringLiteral("nowhere"));
    // Uses the keypad's Enter, a different key code from Return. "nowhere" is looked for under
    // "sub", the folder open by now, as the full path in the message shows; the open folder does
    // not change.
    QTest::keyClick(directory, Qt::Key_Enter);
    QCOMPARE(dialog.open_folder(), folder() + QStringLiteral("/sub"));
    QCOMPARE(m_dialogs.beeps, 1);
    QCOMPARE(m_dialogs.messages,
             QStringList{QStringLiteral("No such directory: ") + folder() + QStringLiteral("/sub/nowhere")});
    directory->setText(folder());
    QTest::keyClick(directory, Qt::Key_Return);
    QCOMPARE(dialog.open_folder(), folder());

    // Enter on a folder of the tree opens it; none of these Enters accepts the dialog.
    auto* tree = child<QTreeView>(dialog, "destination_library");
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    // The tree's model reads folders in the background, so the row for "sub" may not be there yet.
    QTRY_VERIFY(model->index(folder() + QStringLiteral("/sub")).isValid());
    tree->setCurrentIndex(model->index(folder() + QStringLiteral("/sub")));
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(dialog.open_folder(), folder() + QStringLiteral("/sub"));
    QVERIFY(r.file_path.isEmpty());
    QVERIFY(dialog.isVisible());
    // Rejected is also the result of a dialog that has not been finished, so together with the
    // visible window it shows that no Enter reached the Ok button.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Two Enters are needed: the one in the list only copies the name and moves the focus to the name
// field, the one there accepts.
void FileValasztasTest::enter_on_a_file_takes_its_name() {
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = child<QListWidget>(dialog, "destination_lista");
    auto* name = child<QLineEdit>(dialog, "destination_nev");
    list->setFocus();
    // Row 1 is b.edi in the sorted list.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(name->text(), QStringLiteral("b.edi"));
    QVERIFY(r.file_path.isEmpty());
    QTRY_VERIFY(name->hasFocus());
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(r.file_path, folder() + QStringLiteral("/b.edi"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void FileValasztasTest::first_letters_select_an_entry() {
    write_bytes(folder() + QStringLiteral("/sub/inner.log"), "x");
    // "other" sorts before "sub", so the tree does not stand on "sub" just by stepping into the
    // folder; the typed letters have to find it.
    QDir(folder()).mkdir(QStringLiteral("other"));
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = child<QListWidget>(dialog, "destination_lista");
    list->setFocus();
    QTest::keyClicks(list, QStringLiteral("c"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("c.txt"));

    auto* tree = child<QTreeView>(dialog, "destination_library");
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    // Both rows must be loaded before the keys are sent, or Right and the letter search would work
    // on an incomplete tree.
    QTRY_VERIFY(model->index(folder() + QStringLiteral("/other")).isValid() &&
                model->index(folder() + QStringLiteral("/sub")).isValid());
    tree->setFocus();
    // The keys below start from the current row, so the tree must first stand on the open folder.
    QTRY_COMPARE(tree->currentIndex(), model->index(folder()));
    QTest::keyClick(tree, Qt::Key_Right); // into the open folder's entries
    // The two letters are sent one after the other and must be taken as one search text, "su".
    QTest::keyClicks(tree, QStringLiteral("su"));
    QTRY_COMPARE(model->filePath(tree->currentIndex()), folder() + QStringLiteral("/sub"));
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(entries(list), QStringList{QStringLiteral("inner.log")});
}

// Goes through the checks in the order the dialog makes them: a folder chosen, a name given, then
// the creation itself. Reordering the steps would change which message comes first.
void FileValasztasTest::new_directory_flow() {
    FileDialogRequest r = request(kSaveMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    dialog.show();
    auto* create = child<QPushButton>(dialog, "new_library");
    auto* name = child<QLineEdit>(dialog, "uj_directory_nev");
    QTest::keyClicks(name, QStringLiteral("contest"));
    QTest::mouseClick(create, Qt::LeftButton);
    // The open folder alone does not count as chosen; it takes a click in the tree, which the next
    // step supplies.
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
    // Creating a folder does not open it, and the name stays in the field. The next click
    // therefore tries the same name in the same place and is told that it exists.
    QCOMPARE(dialog.open_folder(), folder());
    QCOMPARE(name->text(), QStringLiteral("contest"));

    // The same name again, and a folder under a plain file, are told and change nothing.
    QTest::mouseClick(create, Qt::LeftButton);
    QVERIFY(m_dialogs.messages.last().startsWith(QStringLiteral("Already exists")));
    // c.txt is a plain file, so no folder can be made beneath it.
    name->setText(QStringLiteral("c.txt/inner"));
    QTest::mouseClick(create, Qt::LeftButton);
    QVERIFY(m_dialogs.messages.last().startsWith(QStringLiteral("Cannot create")));
    // Five clicks gave five messages, each with one beep, the successful "Created!" included.
    QCOMPARE(m_dialogs.beeps, 5);
    QCOMPARE(m_dialogs.messages.size(), 5);
}

// The row names are the object names of the widgets: the test finds its widget by the current
// row's name, so they cannot be worded freely.
void FileValasztasTest::tool_tips_data() {
    QTest::addColumn<QString>("tip");
    QTest::newRow("destination_library") << QStringLiteral("<Dblclk> to select");
    QTest::newRow("destination_nev") << QStringLiteral("File name");
    QTest::newRow("uj_directory_nev") << QStringLiteral("New directory name");
    QTest::newRow("new_library") << QStringLiteral("Creates a new directory");
    QTest::newRow("oke") << QStringLiteral("Accept the data end exit");
    QTest::newRow("cancel") << QStringLiteral("Cancel");
}

void FileValasztasTest::tool_tips() {
    QFETCH(QString, tip);
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->toolTip(), tip);
}

void FileValasztasTest::captions_and_tab_order() {
    FileDialogRequest r = request(kOpenMode);
    file_valasztas dialog(r, folder(), m_dialogs);
    QCOMPARE(child<QPushButton>(dialog, "new_library")->text(), QStringLiteral("&New directory"));
    QCOMPARE(child<QPushButton>(dialog, "oke")->text(), QStringLiteral("&Ok"));
    QCOMPARE(child<QPushButton>(dialog, "cancel")->text(), QStringLiteral("&Cancel"));
    // The expected order of focus, starting anywhere in the chain that has no real beginning: Qt
    // links the widgets of a window in a ring.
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
        // Skips unnamed widgets and names not in the list, such as the inner parts Qt adds to its
        // views. The walk always ends, because the ring leads back to a listed widget.
        while (widget->objectName().isEmpty() || !order.contains(widget->objectName())) {
            widget = widget->nextInFocusChain();
        }
        // A widget missing from the ring or out of place shows up here as the wrong name at that
        // position.
        QCOMPARE(widget->objectName(), order[i]);
    }
}

// Supplies main(). The moc output is included below it because the Q_OBJECT class is declared in
// this .cpp and not in a header.
QTEST_MAIN(FileValasztasTest)
#include "file_valasztas_test.moc"
