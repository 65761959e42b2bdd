// The parts of the platform that need only the standard library.

#include "platform/files.hpp"
#include "platform/internal.hpp"

#include <utility>

namespace vardex::platform {

// Handles change owner here without being closed twice, and a save's temporaries are named and
// swept by one shared prefix; this overload drops the error, so a failed lookup reads as missing.
FileKind file_kind(const std::filesystem::path& path, bool follow) {
    std::error_code ignored;
    return file_kind(path, follow, ignored);
}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        // The new handle is in place before `old` closes the previous one at the end of this
        // block.
        OpenFile old(std::exchange(m_handle, other.release()));
    }
    return *this;
}

std::intptr_t OpenFile::release() {
    return std::exchange(m_handle, kNone);
}

namespace detail {

// For "/logs/a.adi" this gives ".a.adi.vardex-".
std::filesystem::path::string_type temporary_prefix(const std::filesystem::path& target) {
    return std::filesystem::path(".").native() + target.filename().native() +
           std::filesystem::path(".vardex-").native();
}

void remove_leftover_temporaries(const std::filesystem::path& folder,
                                 const std::filesystem::path::string_type& prefix) {
    std::error_code error;
    // A folder that cannot be read ends the sweep quietly instead of throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path::string_type name = it->path().filename().native();
        // For target "a" the prefix has 10 characters, so only 16-character names match.
        if (name.size() == prefix.size() + kTemporaryTail && name.compare(0, prefix.size(), prefix) == 0) {
            // Kept apart from `error`, so one failed removal does not end the loop.
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

} // namespace detail

} // namespace vardex::platform
