#pragma once

// The small contest state the main window keeps beside its controls.

namespace vardex::gui {

struct ContestState {
    // 1 while the log holds changes that are in no log file.
    int log_changed = 0;
    // The real-time box as it stood when a QSO was taken back for editing.
    int saved_real_time = 0;
};

} // namespace vardex::gui
