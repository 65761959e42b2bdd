#pragma once

// A big log file the log panel is loading: it is read, and its lines sorted and counted, on a worker thread
// while the window goes on with the log it has; the worker tells the panel through its event loop
// when the log is ready to be put in.

#include <QString>

#include <atomic>
#include <optional>
#include <thread>

#include "gui/log/log_files.hpp"
#include "gui/log/log_list_model.hpp"
#include "gui/log/log_panel.hpp"

namespace vardex::gui {

struct LogPanel::RunningLoad {
    RunningLoad() = default;
    RunningLoad(const RunningLoad&) = delete;
    RunningLoad& operator=(const RunningLoad&) = delete;
    // A load given up still ends its work: the worker is waited for, never left behind.
    ~RunningLoad() {
        if (worker.joinable()) {
            worker.join();
        }
    }
    // Waits for the worker; the prepared log is whole after this.
    void wait() {
        if (worker.joinable()) {
            worker.join();
        }
    }

    QString path;
    QString progress; // the status line's text while the load runs
    // Written by the worker before it sets `ready`; read by the window's thread after wait().
    // The file as read, its lines gone into the prepared log; that log only for a file taken.
    std::optional<LogFileRead> file;
    std::optional<LogListModel::PreparedLog> prepared;
    std::atomic<bool> ready{false};
    std::thread worker;
};

} // namespace vardex::gui
