#pragma once

// Puts the data sheet panel and the EDI panel into the main window and ties them to its state.

namespace vardex::gui {

class Vardex_form;

void install_contest_panels(Vardex_form& form);

} // namespace vardex::gui
