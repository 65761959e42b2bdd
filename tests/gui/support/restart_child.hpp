#pragma once

// The program started again on a working folder, in a child process of its own with its own
// QApplication, as the operator starts it after a kill: "yes" to the offer of a restore. The
// calling process starts no QApplication of its own, so forking is safe.

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "gui/app/vardex_form.hpp"
#include "gui/support/scripted_dialogs.hpp"
#include "support/child_process.hpp"

namespace vardex::gui::testing {

// What `report` says of the restarted window and the questions it asked.
template <class Report>
std::string restart_report(const std::filesystem::path& root, const std::filesystem::path& program_dir,
                           const Report& report) {
    const vardex::testing::ChildReport child = vardex::testing::run_in_child([&] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        int argc = 1;
        char name[] = "restart";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        ScriptedDialogs dialogs;
        ScriptedClock clock;
        dialogs.answers.enqueue(true);
        Vardex_form form(root, dialogs, clock, program_dir);
        return report(form, dialogs);
    });
    return child.finished ? child.text : "no restart: " + child.text;
}

} // namespace vardex::gui::testing
