// Saves that cannot be done: a file that cannot be created and a disk that runs out of space.
// Each must give a status naming the file and the reason, leave an existing file exactly as it
// was and leave no temporary file behind. And saves onto names that are not regular files.

#include "core/text/file_io.hpp"
#include "support/child_process.hpp"
#include "support/files.hpp"
#include "texts/message_text.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using vardex::testing::TempFolder;

std::string reason(int error) {
    return std::strerror(error);
}

std::string told(const vardex::IoStatus& status) {
    return vardex::message_text(status.message);
}

TEST(SaveFailure, CannotCreateNamesFileAndReason) {
    TempFolder folder;
    ASSERT_TRUE(vardex::save_file_atomic(folder / "plain", "not a folder\r\n").ok);
    ASSERT_TRUE(fs::create_directory(folder / "a_folder"));
    struct Case {
        fs::path target;
        int error;
    };
    const Case cases[] = {
        {folder / "plain" / "contest.log", ENOTDIR},  // the folder is a plain file
        {folder / "missing" / "contest.log", ENOENT}, // the folder does not exist
        {folder / "a_folder", EISDIR},                // the target is a folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        const vardex::IoStatus status = vardex::save_file_atomic(c.target, "Log records:\r\nEnd\r\n");
        EXPECT_FALSE(status.ok);
        EXPECT_NE(told(status).find(c.target.string()), std::string::npos) << told(status);
        EXPECT_NE(told(status).find(reason(c.error)), std::string::npos) << told(status);
    }
    EXPECT_EQ(vardex::read_file(folder / "plain").bytes, "not a folder\r\n");
    EXPECT_TRUE(fs::is_directory(folder / "a_folder"));
    EXPECT_TRUE(fs::is_empty(folder / "a_folder"));
    EXPECT_EQ(folder.entries(), 2u) << "a temporary file was left behind";
}

// Runs one save in a child process whose files may grow to `limit` bytes at most, as on a full
// disk; the write past the limit fails with EFBIG instead of raising SIGXFSZ. Its status comes
// back as the flag and the text the operator is told.
struct LimitedSave {
    bool ok = false;
    std::string told;
};

LimitedSave save_with_size_limit(const fs::path& target, const std::string& bytes, rlim_t limit) {
    const vardex::testing::ChildReport child = vardex::testing::run_in_child([&] {
        const rlimit fsize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fsize);
        const vardex::IoStatus saved = vardex::save_file_atomic(target, bytes);
        return (saved.ok ? "1" : "0") + told(saved);
    });
    const std::string& report = child.text;
    if (!child.finished || report.empty()) {
        return {false, target.string() + ": the saving process failed"};
    }
    return {report.front() == '1', report.substr(1)};
}

TEST(SaveFailure, OutOfSpaceKeepsTheOldFile) {
    TempFolder folder;
    const fs::path target = folder / "contest.log";
    const std::string old_bytes = "Log records:\r\nHA5XYZ\r\nEnd\r\n";
    ASSERT_TRUE(vardex::save_file_atomic(target, old_bytes).ok);

    // Limits that stop the new file at its first byte, in the middle and just before its end.
    const std::string new_bytes = "Log records:\r\n" + std::string(300000, 'Q') + "\r\nEnd\r\n";
    for (const rlim_t limit : {rlim_t{0}, rlim_t{65536}, rlim_t{new_bytes.size() - 1}}) {
        const LimitedSave saved = save_with_size_limit(target, new_bytes, limit);
        EXPECT_FALSE(saved.ok) << "limit " << limit;
        EXPECT_NE(saved.told.find(target.string()), std::string::npos) << saved.told;
        EXPECT_NE(saved.told.find(reason(EFBIG)), std::string::npos) << saved.told;
        EXPECT_EQ(vardex::read_file(target).bytes, old_bytes) << "limit " << limit;
        EXPECT_EQ(folder.entries(), 1u) << "a temporary file was left behind at limit " << limit;
    }

    // With room enough the same save goes through.
    EXPECT_TRUE(save_with_size_limit(target, new_bytes, new_bytes.size()).ok);
    EXPECT_EQ(vardex::read_file(target).bytes, new_bytes);
}

} // namespace

// A save onto a name that is not a regular file never puts a regular file in its place: a
// symbolic link has the file it points to saved, a device or a FIFO is written to directly.
namespace non_regular {

bool is_char_device(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

TEST(SaveOntoNonRegularFile, SymbolicLinksHaveTheirTargetSaved) {
    TempFolder folder;
    fs::create_directories(folder / "links");
    fs::create_directories(folder / "files");
    const fs::path target = folder / "files" / "contest.log";
    vardex::testing::write_bytes(target, "old\r\n");
    struct Case {
        const char* name;
        fs::path link_to; // what the link holds
        fs::path saved;   // where the bytes must land
    };
    const Case cases[] = {
        {"absolute link", target, target},
        {"relative link", "../files/contest.log", target},
        {"link to a link", folder / "links" / "absolute link", target},
        {"dangling link", "../files/new.log", folder / "files" / "new.log"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path link = folder / "links" / c.name;
        fs::create_symlink(c.link_to, link);
        const std::string bytes = std::string("saved through ") + c.name + "\r\n";
        const vardex::IoStatus status = vardex::save_file_atomic(link, bytes);
        EXPECT_TRUE(status.ok) << told(status);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), c.link_to);
        EXPECT_EQ(vardex::testing::read_bytes(c.saved), bytes);
    }
    // No temporary file left in either folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "links"), {}), 4);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "files"), {}), 2);
}

TEST(SaveOntoNonRegularFile, AFifoIsWrittenToDirectly) {
    TempFolder folder;
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Held open for reading and writing, so that opening either end never waits for the other;
    // closed after the save, which ends the reader's input.
    const int keep_open = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(keep_open, 0);
    const int read_end = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(read_end, 0);
    std::string received;
    std::thread reader([&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(read_end, buffer, sizeof buffer)) > 0;) {
            received.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(read_end);
    });
    const vardex::IoStatus status = vardex::save_file_atomic(fifo, "Log records:\r\nEnd\r\n");
    ::close(keep_open);
    reader.join();
    EXPECT_TRUE(status.ok) << told(status);
    EXPECT_EQ(received, "Log records:\r\nEnd\r\n");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_EQ(folder.entries(), 1u) << "a temporary file was left behind";
}

TEST(SaveOntoNonRegularFile, DevicesAreWrittenToAndAFullOneFails) {
    TempFolder folder;
    const fs::path full = folder / "full";
    const fs::path null = folder / "null";
    if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0 ||
        ::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "no right to make device nodes here";
    }
    const vardex::IoStatus to_null = vardex::save_file_atomic(null, "Log records:\r\nEnd\r\n");
    EXPECT_TRUE(to_null.ok) << told(to_null);
    const vardex::IoStatus to_full = vardex::save_file_atomic(full, "Log records:\r\nEnd\r\n");
    EXPECT_FALSE(to_full.ok);
    EXPECT_NE(told(to_full).find(full.string()), std::string::npos) << told(to_full);
    EXPECT_NE(told(to_full).find(reason(ENOSPC)), std::string::npos) << told(to_full);
    EXPECT_TRUE(is_char_device(full));
    EXPECT_TRUE(is_char_device(null));
    EXPECT_EQ(folder.entries(), 2u) << "a temporary file was left behind";
}

TEST(SaveOntoNonRegularFile, SystemFullDeviceStaysADevice) {
    ASSERT_TRUE(is_char_device("/dev/full"));
    const vardex::IoStatus status = vardex::save_file_atomic("/dev/full", "x\r\n");
    EXPECT_FALSE(status.ok);
    EXPECT_NE(told(status).find(reason(ENOSPC)), std::string::npos) << told(status);
    EXPECT_TRUE(is_char_device("/dev/full"));
}

} // namespace non_regular
