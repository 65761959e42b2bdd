#pragma once

// What both sides of the platform share; used by the platform's own files only.

#include <filesystem>

namespace vardex::platform::detail {

// The name of the temporary file a save of `target` writes first, in the target's folder:
// ".<name>.vardex-" and `kTemporaryTail` characters that make it unique.
inline constexpr std::size_t kTemporaryTail = 6;
std::filesystem::path::string_type temporary_prefix(const std::filesystem::path& target);

// A save cut short (a power cut, a killed process) leaves its temporary file behind. Once a later
// save of the same file has gone through, those leftovers are of no use: they are removed.
void remove_leftover_temporaries(const std::filesystem::path& folder,
                                 const std::filesystem::path::string_type& prefix);

} // namespace vardex::platform::detail
