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

// Sets up the memory allocator for a program whose threads hand big structures to each other (a
// log of 100,000 QSOs made on a worker, freed later by the window). With the GNU C library the
// small-block caches that are merged in one go are turned off: merging the hundreds of thousands
// of blocks such a log leaves behind held the allocator's lock for up to a tenth of a second,
// and a window thread waiting for it missed its frames. Elsewhere it does nothing. Call it first
// in main(), before any thread starts.
void tune_allocator();

// The calling thread yields the processor to the window's: a worker making a big log ready or
// writing it to the session store calls it first, so that on a machine of few cores the window
// still gets its frames. Where the system cannot set it for one thread, nothing changes.
void lower_this_thread_priority();

// A moment broken down into its UTC calendar date and time of day.
std::tm utc_time(std::time_t moment);

} // namespace vardex::platform
