#pragma once

// The file steps the panels share: asking for a name, saving and reading with the operator told
// what happened.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "core/text/file_io.hpp"
#include "gui/dialogs/operator_dialogs.hpp"

namespace vardex::gui {

// Shows the file dialog with the folder, extension (without its dot) and mode (1 open, 2 save);
// the answer is the chosen path, empty when the operator cancelled or declined to overwrite.
QString ask_file_name(OperatorDialogs& dialogs, const std::filesystem::path& start_directory,
                      const QString& extension, int mode);

// Whether "Elmentve!" comes with a beep: the data sheet and EDI panels beep, the log panel not.
enum class SavedTone { beep, silent };

// Writes the whole file atomically. On success: "Elmentve!", after a beep unless silent (on the
// status line: plain, without a beep). On failure: a beep and "Mentés sikertelen!" with the file
// and the reason; an existing file is left as it was.
bool save_and_tell(OperatorDialogs& dialogs, const QString& file_path, std::string_view bytes,
                   SavedTone tone = SavedTone::beep, Telling telling = Telling::box);

// Reads the whole file, a regular file of at most `limit` bytes (see vardex::read_limits). On
// failure (none there, a FIFO or a device, too large): a beep and a message naming the file and
// the reason.
std::optional<std::string> read_or_tell(OperatorDialogs& dialogs, const QString& file_path,
                                        std::uint64_t limit);

// A file refused for a line no save of the program writes (a control byte, an overlong line):
// a beep and a message naming the file and the line. Nothing of the file is taken.
void tell_junk_line(OperatorDialogs& dialogs, const QString& file_path, std::size_t line);

} // namespace vardex::gui
