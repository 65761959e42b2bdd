#pragma once

// The ADIF file the log panel is reading and the import stepping through it.

#include <QString>

#include <string>
#include <string_view>
#include <utility>

#include "core/export/adif_import.hpp"
#include "gui/log/log_panel.hpp"

namespace vardex::gui {

struct LogPanel::RunningImport {
    RunningImport(std::string file_bytes, const ScoringChoice& scoring, std::string_view own_band, int year)
        : bytes(std::move(file_bytes)), import(bytes, scoring, own_band, year), this_year(year) {}

    const std::string bytes; // the import reads these
    AdifImport import;
    int this_year = 0;
    int added_in_slice = 0;
    int last_row = -1;
    bool reserved = false; // the log has room for every record
    QString progress;      // the status line's progress text as last told
};

} // namespace vardex::gui
