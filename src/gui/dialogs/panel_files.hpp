#pragma once

// The file steps the panels share: asking for a name, saving and reading with the operator told
// what happened.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui {

inline const QString kSavedMessage = QStringLiteral("Elmentve!");

// Shows the file dialog with the folder, extension (without its dot) and mode (1 open, 2 save);
// the answer is the chosen path, empty when the operator cancelled or declined to overwrite.
QString ask_file_name(OperatorDialogs& dialogs, const std::filesystem::path& start_directory,
                      const QString& extension, int mode);

// Whether "Elmentve!" comes with a beep: the data sheet and EDI panels beep, the log panel not.
enum class SavedTone { beep, silent };

// Writes the whole file atomically. On success: "Elmentve!", after a beep unless silent. On
// failure: a beep and "Mentés sikertelen!" with the file and the reason; an existing file is left
// as it was.
bool save_and_tell(OperatorDialogs& dialogs, const QString& file_path, std::string_view bytes,
                   SavedTone tone = SavedTone::beep);

// Reads the whole file. On failure: a beep and a message naming the file and the reason.
std::optional<std::string> read_or_tell(OperatorDialogs& dialogs, const QString& file_path);

} // namespace vardex::gui
