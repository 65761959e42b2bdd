#pragma once

// Runs a piece of a test in a forked child process, for what a test must not do to itself: a file
// size limit (a full disk, which holds even for root) or a kill. The child reports back through a
// pipe; a write past a size limit fails with EFBIG instead of raising SIGXFSZ.

#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vardex::testing {

struct ChildReport {
    bool finished = false; // the child ran `body` to its end and its report arrived whole
    std::string text;      // what `body` returned, or why there is nothing
};

inline ChildReport run_in_child(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return {false, "no pipe"};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {false, "no child process"};
    }
    if (child == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const std::string report = body();
        const ssize_t written = ::write(fds[1], report.data(), report.size());
        ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {false, "the child process failed (status " + std::to_string(status) + "): " + report};
    }
    return {true, report};
}

} // namespace vardex::testing
