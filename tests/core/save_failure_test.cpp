// Saves that cannot be done: a file that cannot be created and a disk that runs out of space.
// Each must give a status naming the file and the reason, leave an existing file exactly as it
// was and leave no temporary file behind.

#include "core/text/file_io.hpp"
#include "support/files.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using vardex::testing::TempFolder;

std::string reason(int error) {
    return std::strerror(error);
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
        EXPECT_NE(status.message.find(c.target.string()), std::string::npos) << status.message;
        EXPECT_NE(status.message.find(reason(c.error)), std::string::npos) << status.message;
    }
    EXPECT_EQ(vardex::read_file(folder / "plain").bytes, "not a folder\r\n");
    EXPECT_TRUE(fs::is_directory(folder / "a_folder"));
    EXPECT_TRUE(fs::is_empty(folder / "a_folder"));
    EXPECT_EQ(folder.entries(), 2u) << "a temporary file was left behind";
}

// Runs one save in a child process whose files may grow to `limit` bytes at most, as on a full
// disk; the write past the limit fails with EFBIG instead of raising SIGXFSZ.
vardex::IoStatus save_with_size_limit(const fs::path& target, const std::string& bytes, rlim_t limit) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
        return vardex::IoStatus::failure(target, "no pipe");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        return vardex::IoStatus::failure(target, "no child process");
    }
    if (child == 0) {
        ::close(pipe_fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fsize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fsize);
        const vardex::IoStatus status = vardex::save_file_atomic(target, bytes);
        const std::string report = (status.ok ? "1" : "0") + status.message;
        const ssize_t written = ::write(pipe_fds[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(pipe_fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe_fds[0]);
    int exit_status = 0;
    ::waitpid(child, &exit_status, 0);
    if (!WIFEXITED(exit_status) || WEXITSTATUS(exit_status) != 0 || report.empty()) {
        return vardex::IoStatus::failure(target, "the saving process failed");
    }
    vardex::IoStatus status;
    status.ok = report.front() == '1';
    status.message = report.substr(1);
    return status;
}

TEST(SaveFailure, OutOfSpaceKeepsTheOldFile) {
    TempFolder folder;
    const fs::path target = folder / "contest.log";
    const std::string old_bytes = "Log records:\r\nHA5XYZ\r\nEnd\r\n";
    ASSERT_TRUE(vardex::save_file_atomic(target, old_bytes).ok);

    // Limits that stop the new file at its first byte, in the middle and just before its end.
    const std::string new_bytes = "Log records:\r\n" + std::string(300000, 'Q') + "\r\nEnd\r\n";
    for (const rlim_t limit : {rlim_t{0}, rlim_t{65536}, rlim_t{new_bytes.size() - 1}}) {
        const vardex::IoStatus status = save_with_size_limit(target, new_bytes, limit);
        EXPECT_FALSE(status.ok) << "limit " << limit;
        EXPECT_NE(status.message.find(target.string()), std::string::npos) << status.message;
        EXPECT_NE(status.message.find(reason(EFBIG)), std::string::npos) << status.message;
        EXPECT_EQ(vardex::read_file(target).bytes, old_bytes) << "limit " << limit;
        EXPECT_EQ(folder.entries(), 1u) << "a temporary file was left behind at limit " << limit;
    }

    // With room enough the same save goes through.
    EXPECT_TRUE(save_with_size_limit(target, new_bytes, new_bytes.size()).ok);
    EXPECT_EQ(vardex::read_file(target).bytes, new_bytes);
}

} // namespace
