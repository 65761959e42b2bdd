// What the platform says stands at a path: the saves and the store decide by it whether to
// replace, write directly, refuse or keep aside, so each kind must come out as itself.

#include "platform/files.hpp"
#include "support/files.hpp"

#include <sys/stat.h>

namespace {

using vardex::platform::FileKind;
namespace fs = std::filesystem;

struct KindCase {
    const char* name;
    fs::path path; // relative paths are made inside the test's folder
    bool follow;
    FileKind kind;
    bool error; // a failure other than "nothing there"
};

TEST(FileKind, EachKindComesOutAsItself) {
    vardex::testing::TempFolder folder;
    vardex::testing::write_bytes(folder / "file", "x");
    fs::create_directory(folder / "dir");
    fs::create_symlink("file", folder / "to_file");
    fs::create_symlink("dir", folder / "to_dir");
    fs::create_symlink("gone", folder / "dangling");
    fs::create_symlink("/dev/null", folder / "to_null");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);

    const KindCase cases[] = {
        {"regular file", "file", false, FileKind::regular, false},
        {"folder", "dir", false, FileKind::folder, false},
        {"fifo", "fifo", false, FileKind::fifo, false},
        {"character device", "/dev/null", false, FileKind::device, false},
        {"nothing there", "missing", false, FileKind::missing, false},
        {"below a plain file", "file/below", false, FileKind::missing, true},
        {"link to a file", "to_file", false, FileKind::link, false},
        {"link to a folder", "to_dir", false, FileKind::link, false},
        {"dangling link", "dangling", false, FileKind::link, false},
        {"link to a file, followed", "to_file", true, FileKind::regular, false},
        {"link to a folder, followed", "to_dir", true, FileKind::folder, false},
        {"link to a device, followed", "to_null", true, FileKind::device, false},
        {"dangling link, followed", "dangling", true, FileKind::missing, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error = std::make_error_code(std::errc::interrupted);
        EXPECT_EQ(vardex::platform::file_kind(folder.path() / c.path, c.follow, error), c.kind);
        EXPECT_EQ(static_cast<bool>(error), c.error) << error.message();
    }
}

} // namespace
