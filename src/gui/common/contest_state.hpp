#pragma once

// The small contest state the main window keeps beside its controls.

namespace vardex::gui {

struct ContestState {
    // Set while the log holds changes that are in no log file.
    bool log_changed = false;
};

} // namespace vardex::gui
