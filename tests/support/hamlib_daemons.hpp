#pragma once

// Hamlib's network daemons (rigctld, rotctld) with the dummy models, started by a test on the
// loopback address and stopped by their process group, and a plain client for their text protocol
// whose every read has a time limit.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

namespace vardex::testing {

// A TCP port on 127.0.0.1 that nothing listens on right now: the one the system gives to port 0.
// Another process may take it before the daemon binds it: HamlibDaemon::start() tries again.
inline int free_loopback_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

// A connected socket to 127.0.0.1:port, -1 when refused. Reads wait at most two seconds.
inline int connect_loopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    timeval limit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return fd;
}

// Sends one command line on a connection of its own and gives back the first line of the answer
// ("RPRT 0" for a set).
inline std::string daemon_answer(int port, const std::string& line) {
    const int fd = connect_loopback(port);
    if (fd < 0) {
        return "no connection";
    }
    std::string answer;
    if (::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
        char c = 0;
        while (::read(fd, &c, 1) == 1 && c != '\n') {
            answer += c;
        }
    }
    ::close(fd);
    return answer;
}

// A set command ("F 144300000\n"): sent again until the daemon says "RPRT 0" or 20 s have passed,
// since a daemon busy with the program's own polls on a loaded machine may let one exchange time
// out. Gives back "RPRT 0", or every answer that was not it.
inline std::string daemon_command(int port, const std::string& line) {
    std::string answers;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string answer = daemon_answer(port, line);
        if (answer == "RPRT 0") {
            return answer;
        }
        answers += "[" + answer + "]";
        std::fprintf(stderr, "daemon on port %d answered \"%s\" to %s", port, answer.c_str(), line.c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return answers;
}

// Whether process `pid` holds a socket listening on 127.0.0.1:port (read from /proc): a daemon
// that answers on the port may be another test's, started on a port this one was given too.
inline bool listens_on(pid_t pid, int port) {
    char wanted[32];
    std::snprintf(wanted, sizeof wanted, "0100007F:%04X", port);
    std::set<std::string> inodes;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
            inode;
        if (local == wanted && state == "0A") {
            inodes.insert("socket:[" + inode + "]");
        }
    }
    std::error_code error;
    const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && inodes.count(target.string()) != 0) {
            return true;
        }
    }
    return false;
}

// rigctld or rotctld with model 1 (the dummy) on 127.0.0.1, running until stopped or destroyed,
// and at most kLifeSeconds. It dies with the test (PR_SET_PDEATHSIG, its own process group).
// Without a port it takes a free one at its first start, and another when that one was taken
// meanwhile (the daemon exits when it can not bind); a restart keeps the port it has.
class HamlibDaemon {
public:
    static constexpr unsigned kLifeSeconds = 900;

    explicit HamlibDaemon(std::string program, int port = 0) : m_program(std::move(program)), m_port(port) {}
    HamlibDaemon(const HamlibDaemon&) = delete;
    HamlibDaemon& operator=(const HamlibDaemon&) = delete;
    ~HamlibDaemon() { stop(); }

    int port() const { return m_port; }
    bool running() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    // How many ports were found taken before one served (for a test to print).
    int clashes() const { return m_clashes; }

    // Starts the daemon and waits until it listens; false when it never did.
    bool start() {
        stop();
        const bool may_move = m_port == 0 || !m_started_once;
        for (int attempt = 0; attempt < 8; ++attempt) {
            if (m_port == 0) {
                m_port = free_loopback_port();
            }
            switch (launch()) {
            case Launch::listening:
                m_started_once = true;
                return true;
            case Launch::failed:
                return false;
            case Launch::port_taken:
                ++m_clashes;
                if (!may_move) {
                    return false;
                }
                m_port = 0;
                break;
            }
        }
        return false;
    }

    // Kills the daemon as a crash or a pulled cable would: no goodbye to its clients.
    void stop() {
        if (m_pid <= 0) {
            return;
        }
        ::kill(-m_pid, SIGKILL);
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    enum class Launch { listening, port_taken, failed };

    Launch launch() {
        const std::string port_text = std::to_string(m_port);
        const pid_t parent = ::getpid();
        // Closed by the exec: until then the child still holds the test's own sockets.
        int exec_done[2];
        if (::pipe2(exec_done, O_CLOEXEC) != 0) {
            return Launch::failed;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) {
                ::_exit(126);
            }
            // Nothing of the test's own (a listening socket, a pipe) goes into the daemon.
            const auto keep = static_cast<unsigned>(exec_done[1]);
            ::close_range(3, keep - 1, 0);
            ::close_range(keep + 1, ~0U, 0);
            ::alarm(kLifeSeconds); // kept across exec: SIGALRM ends a daemon a test forgot
            ::execlp(m_program.c_str(), m_program.c_str(), "-m", "1", "-T", "127.0.0.1", "-t",
                     port_text.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(exec_done[1]);
        if (m_pid < 0) {
            ::close(exec_done[0]);
            return Launch::failed;
        }
        ::setpgid(m_pid, m_pid);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        pollfd watch{exec_done[0], POLLIN, 0};
        const bool execed = ::poll(&watch, 1, 20000) == 1;
        ::close(exec_done[0]);
        while (execed && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                // Exit 127: no such program; any other early end: the port was taken.
                return WIFEXITED(status) && WEXITSTATUS(status) == 127 ? Launch::failed : Launch::port_taken;
            }
            if (listens_on(m_pid, m_port)) {
                return Launch::listening;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        stop();
        return Launch::failed;
    }

    std::string m_program;
    int m_port;
    bool m_started_once = false;
    int m_clashes = 0;
    pid_t m_pid = -1;
};

} // namespace vardex::testing
