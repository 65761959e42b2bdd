#pragma once

// What one log file or EDI report says about the stations in it: the locator each worked station
// gave, when and on which band, and the logging station's own callsign and locator from its header.
//
// Files come from many loggers: a byte-order mark (UTF-8, UTF-16 LE or BE), blank lines before the
// first line, CR LF, CR-only or LF-only line ends, section names in any letter case, Windows-1250
// or UTF-8 text are all read alike.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vardex {

// One statement about a station. A file gives at most one claim per callsign, locator and kind:
// the newest QSO's stamp and band.
struct StationClaim {
    std::string callsign; // upper-cased, blanks trimmed; "/P" and the like kept
    std::string locator;  // six characters, a valid locator
    std::string stamp;    // "yyyy-mm-dd/hh:mm:ss"
    std::string band;     // "432 MHz"; may be empty
    bool own = false;     // the logging station's own header (PCall/PWWLo, a log's own-station line)
    bool operator==(const StationClaim&) const = default;
};

// The file's bytes as the core's Windows-1250 text, lines ending CR LF, with a byte-order mark and
// the blank lines before the first line dropped. UTF-16 and valid UTF-8 with non-ASCII letters are
// converted; anything else is taken as Windows-1250 bytes.
std::string normalized_text(std::string_view bytes);

// The claims of a log file ("Log records:") or an EDI report ("[REG1TEST"); nothing for any other
// file. A QSO without a valid locator, a date or a callsign is passed over.
std::optional<std::vector<StationClaim>> read_station_claims(std::string_view bytes);

// The claims of the lines of a log (LogLines) kept by a station on `band`; its own station line
// adds an own claim dated by the first QSO when `own_callsign` and `own_locator` are valid.
std::vector<StationClaim> log_line_claims(const std::vector<std::string>& lines, std::string_view band,
                                          std::string_view own_callsign = {},
                                          std::string_view own_locator = {});

// Claims to bytes and back, for keeping them beside the file they came from. `decode_claims`
// refuses anything `encode_claims` did not write (a damaged copy is never trusted).
std::string encode_claims(const std::vector<StationClaim>& claims);
std::optional<std::vector<StationClaim>> decode_claims(std::string_view bytes);

// A claim as views into the bytes it was decoded from.
struct StationClaimView {
    std::string_view callsign;
    std::string_view locator;
    std::string_view stamp;
    std::string_view band;
    bool own = false;
};
// As `decode_claims`, without a copy: `claims` (cleared first, its room reused) views `bytes`.
// False, with `claims` empty, for anything `encode_claims` did not write.
bool decode_claim_views(std::string_view bytes, std::vector<StationClaimView>& claims);

} // namespace vardex
