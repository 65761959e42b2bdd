#pragma once

// Hamlib's network daemons (rigctld, rotctld) with the dummy models, started by a test on the
// loopback address and stopped by their process id, and a plain client for their text protocol.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace vardex::testing {

// A TCP port on 127.0.0.1 that nothing listens on right now: the one the system gives to port 0.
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

// rigctld or rotctld with model 1 (the dummy) on 127.0.0.1:port, running until stopped or
// destroyed.
class HamlibDaemon {
public:
    HamlibDaemon(std::string program, int port) : m_program(std::move(program)), m_port(port) {}
    HamlibDaemon(const HamlibDaemon&) = delete;
    HamlibDaemon& operator=(const HamlibDaemon&) = delete;
    ~HamlibDaemon() { stop(); }

    int port() const { return m_port; }
    bool running() const { return m_pid > 0; }

    // Starts the daemon and waits until it takes connections; false when it never did.
    bool start() {
        stop();
        const std::string port_text = std::to_string(m_port);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::execlp(m_program.c_str(), m_program.c_str(), "-m", "1", "-T", "127.0.0.1", "-t",
                     port_text.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (m_pid < 0) {
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const int fd = connect_loopback(m_port);
            if (fd >= 0) {
                ::close(fd);
                return true;
            }
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Kills the daemon as a crash or a pulled cable would: no goodbye to its clients.
    void stop() {
        if (m_pid <= 0) {
            return;
        }
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    std::string m_program;
    int m_port;
    pid_t m_pid = -1;
};

} // namespace vardex::testing
