#pragma once

// What the program asks of the operating system about itself and its user.

#include <cstdint>
#include <ctime>
#include <filesystem>

namespace vardex::platform {

// The folder the program's root folder is made in: the user's home on POSIX ($HOME, the current
// folder when HOME is not set), the root of drive C: on Windows.
std::filesystem::path home_folder();

// The process's own id.
std::int64_t process_id();

// A moment broken down into its UTC calendar date and time of day.
std::tm utc_time(std::time_t moment);

} // namespace vardex::platform
