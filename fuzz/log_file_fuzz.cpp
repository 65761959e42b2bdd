// The log file reader. Whatever a read keeps (a whole file, or a file cut before "End"), saved
// and read again gives the same QSO lines and own-station values, and saving is then stable:
// the second save writes the same bytes as the first. A file over the reader's limit is never
// parsed; a file with a line no save writes (too long, a control byte) gives nothing at all.

#include "fuzz_check.hpp"

#include "core/log/log_file.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <string>

using vardex::LogFileRead;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > vardex::read_limits::log_file) {
        return 0;
    }
    const LogFileRead first = vardex::parse_log_file(vardex::fuzz::as_text(data, size));
    if (first.outcome == LogFileRead::Outcome::junk_line) {
        FUZZ_CHECK(!first.has_station && first.lines.empty() && first.bad_line >= 2);
        return 0;
    }
    for (const std::string& line : first.lines) {
        FUZZ_CHECK(line.size() <= vardex::kLongestLogFileLine && !vardex::has_control_byte(line));
    }
    if (first.outcome == LogFileRead::Outcome::not_log_file) {
        FUZZ_CHECK(!first.has_station && first.lines.empty());
        return 0;
    }
    if (!first.has_station) {
        FUZZ_CHECK(first.outcome == LogFileRead::Outcome::no_end && first.lines.empty());
        return 0;
    }
    FUZZ_CHECK(first.station.sex_index >= 0 && first.station.sex_index <= 2);

    const std::string saved = vardex::compose_log_file(first.station, first.lines);
    const LogFileRead second = vardex::parse_log_file(saved);
    FUZZ_CHECK(second.outcome == LogFileRead::Outcome::ok);
    FUZZ_CHECK(second.has_station);
    FUZZ_CHECK(second.lines == first.lines);
    FUZZ_CHECK(second.station.hivojel_text == first.station.hivojel_text);
    FUZZ_CHECK(second.station.kezelo_text == first.station.kezelo_text);
    FUZZ_CHECK(second.station.sex_index == first.station.sex_index);
    // Fixed columns: a locator cut short on a short line is saved padded to its six columns,
    // a band longer than its fifteen columns is saved cut.
    FUZZ_CHECK(second.station.QRA_text == vardex::fit(first.station.QRA_text, 6));
    FUZZ_CHECK(second.station.tx_PBand == vardex::trim_blanks(vardex::fit(first.station.tx_PBand, 15)));

    FUZZ_CHECK(vardex::compose_log_file(second.station, second.lines) == saved);
    return 0;
}
