#pragma once

// Runs a piece of a test in a forked child process, for what a test must not do to itself: a file
// size limit (a full disk, which holds even for root), a kill or an exit. The child reports back
// through a pipe. It dies with the test (PR_SET_PDEATHSIG, and it leads its own process group so
// whatever it starts goes with it), and it has a time limit: the parent never waits on a blocking
// read, it polls, and kills the group when the limit has passed.

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

namespace vardex::testing {

// How long a child may run unless a test says otherwise.
inline constexpr std::chrono::seconds kChildTimeLimit{120};

// Forks a child tied to the test: it leads its own process group (whatever it starts goes with
// it), dies with the test (PR_SET_PDEATHSIG) and ends itself after `limit` (SIGALRM, kept across
// an exec). 0 in the child, the child's id in the test, negative when no child was made.
inline pid_t fork_tied(std::chrono::seconds limit) {
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) {
            ::_exit(125); // the test died before the line above
        }
        ::alarm(static_cast<unsigned>(limit.count()));
    } else if (child > 0) {
        ::setpgid(child, child); // also from here, so the group exists before any kill
    }
    return child;
}

// A tied child running `body`, killed with its group and reaped when this goes out of scope, so a
// failed assertion never leaves it behind. The child exits with what `body` returns; a body that
// must not run the destructors of what it holds calls _exit itself.
class TiedChild {
public:
    explicit TiedChild(const std::function<int()>& body,
                       std::chrono::seconds limit = std::chrono::seconds(60))
        : m_pid(fork_tied(limit)) {
        if (m_pid == 0) {
            ::_exit(body());
        }
    }
    ~TiedChild() { [[maybe_unused]] const bool killed = kill(); }
    TiedChild(const TiedChild&) = delete;
    TiedChild& operator=(const TiedChild&) = delete;

    pid_t pid() const { return m_pid; }
    bool started() const { return m_pid > 0; }

    // SIGKILL to the child's group and the child reaped; true when that kill is what ended it (it
    // had not ended by itself before).
    [[nodiscard]] bool kill() {
        if (m_pid <= 0) {
            return false;
        }
        ::kill(-m_pid, SIGKILL);
        ::kill(m_pid, SIGKILL);
        const int status = reap();
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // Waits for the child to end by itself (or by its alarm); its exit code, -1 after a signal.
    int wait() {
        const int status = reap();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    int reap() {
        int status = 0;
        while (m_pid > 0 && ::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        return status;
    }
    pid_t m_pid;
};

struct ChildRun {
    bool exited = false;    // ended by itself with an exit status
    int exit_code = -1;     // that status
    int signal = 0;         // the signal that ended it otherwise
    bool timed_out = false; // killed by the parent at the time limit
    std::string output;     // everything it wrote into its report pipe
};

// Forks; the child runs `body(report_fd)` and exits with what it returns (or however the body
// ends it). A write past a size limit fails with EFBIG instead of raising SIGXFSZ.
inline ChildRun run_child(const std::function<int(int report_fd)>& body,
                          std::chrono::milliseconds limit = kChildTimeLimit) {
    ChildRun run;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        run.output = "no pipe";
        return run;
    }
    // The parent kills the child at `limit`; the child's own alarm only backs that up.
    const pid_t child = fork_tied(std::chrono::ceil<std::chrono::seconds>(limit) + std::chrono::seconds(10));
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        run.output = "no child process";
        return run;
    }
    if (child == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        ::_exit(body(fds[1]));
    }
    ::close(fds[1]);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool open = true;
    char buffer[4096];
    while (open) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            break;
        }
        pollfd watch{fds[0], POLLIN, 0};
        const int ready = ::poll(&watch, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n > 0) {
                run.output.append(buffer, static_cast<std::size_t>(n));
            } else {
                open = false; // every writer has gone
            }
        }
    }
    ::close(fds[0]);
    int status = 0;
    // The pipe closes before the exit is reaped: wait the rest of the limit, never for good.
    while (!run.timed_out && ::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            run.timed_out = true;
            break;
        }
        ::usleep(1000);
    }
    if (run.timed_out) {
        ::kill(-child, SIGKILL);
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return run;
    }
    run.exited = WIFEXITED(status);
    run.exit_code = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

// A tied child for a kill test: it runs `body`, which calls `ready()` once it has reached the state
// the kills are meant for. fork_when_ready() comes back when it has, or when the child ended or the
// limit passed (ready false), so a random pause before the kill starts from there, not from fork.
struct ReadyChild {
    std::unique_ptr<TiedChild> child; // null when no child was made
    bool ready = false;
};

inline ReadyChild fork_when_ready(const std::function<void(const std::function<void()>& ready)>& body,
                                  std::chrono::seconds limit = std::chrono::seconds(20)) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return {};
    }
    ReadyChild started{std::make_unique<TiedChild>(
                           [&] {
                               ::close(fds[0]);
                               const int write_end = fds[1];
                               body([write_end] {
                                   static bool told = false;
                                   if (!told) {
                                       told = true;
                                       (void)::write(write_end, "r", 1);
                                   }
                               });
                               return 0;
                           },
                           limit),
                       false};
    ::close(fds[1]);
    if (started.child->started()) {
        pollfd watch{fds[0], POLLIN, 0};
        char byte = 0;
        started.ready =
            ::poll(&watch, 1, static_cast<int>(limit.count() * 1000)) == 1 && ::read(fds[0], &byte, 1) == 1;
    }
    ::close(fds[0]);
    return started;
}

struct ChildReport {
    bool finished = false; // the child ran `body` to its end and its report arrived whole
    std::string text;      // what `body` returned, or why there is nothing
};

// The child runs `body` and sends back what it returned.
inline ChildReport run_in_child(const std::function<std::string()>& body,
                                std::chrono::milliseconds limit = kChildTimeLimit) {
    const ChildRun run = run_child(
        [&body](int fd) {
            const std::string report = body();
            const ssize_t written = ::write(fd, report.data(), report.size());
            return written == static_cast<ssize_t>(report.size()) ? 0 : 1;
        },
        limit);
    if (run.timed_out) {
        return {false, "the child process passed its time limit: " + run.output};
    }
    if (!run.exited || run.exit_code != 0) {
        return {false, "the child process failed (exit " + std::to_string(run.exit_code) + ", signal " +
                           std::to_string(run.signal) + "): " + run.output};
    }
    return {true, run.output};
}

} // namespace vardex::testing
