#include "core/log/log_file.hpp"

#include "core/log/log_line.hpp"
#include "core/text/text.hpp"

#include <cstring>

namespace vardex {

namespace {

constexpr std::string_view kLogKeyword = "Log records:";
constexpr std::string_view kEndKeyword = "End";

namespace columns_of = own_station_columns;

// The list index is the character's code AND 7, so the digits the save writes ("0", "1", "2") read
// back as themselves. Codes whose low three bits give 3 to 7 name no entry of the list, and a line
// too short to have the column names none: both read as the first entry.
int sex_index_of(std::string_view column) {
    if (column.empty()) {
        return 0;
    }
    const int index = static_cast<unsigned char>(column.front()) & 7;
    return index <= 2 ? index : 0;
}

OwnStation read_station_line(std::string_view line) {
    OwnStation station;
    station.hivojel_text = std::string(trim_blanks(field(line, columns_of::callsign)));
    station.QRA_text = std::string(field(line, columns_of::locator));
    station.kezelo_text = std::string(trim_blanks(field(line, columns_of::operator_name)));
    station.sex_index = sex_index_of(field(line, columns_of::sex));
    station.tx_PBand =
        std::string(trim_blanks(columns(line, columns_of::band.first, std::string_view::npos)));
    return station;
}

} // namespace

std::string own_station_line(const OwnStation& station) {
    const char sex =
        (station.sex_index >= 0 && station.sex_index <= 2) ? static_cast<char>('0' + station.sex_index) : '0';
    // In the order of own_station_columns::line.
    return without_control_bytes(
        compose_record(columns_of::line, {station.hivojel_text, station.QRA_text, station.kezelo_text,
                                          std::string_view(&sex, 1), station.tx_PBand}));
}

std::string compose_log_file(const OwnStation& station, const std::vector<std::string>& lines) {
    std::size_t size = kLogKeyword.size() + kOwnStationLineLength + kEndKeyword.size() + 6;
    for (const auto& line : lines) {
        size += line.size() + 2;
    }
    std::string text;
    text.reserve(size);
    text += kLogKeyword;
    text += crlf;
    text += own_station_line(station);
    text += crlf;
    // No control byte gets into the file: it would read back as a refused line.
    for (const auto& line : lines) {
        const std::size_t start = text.size();
        text += line;
        blank_control_bytes(text, start);
        text += crlf;
    }
    text += kEndKeyword;
    text += crlf;
    return text;
}

LogFileRead parse_log_file(std::string_view bytes) {
    // One pass over the bytes: a line ends at LF, a CR right before it is dropped, and a last
    // line without an ending counts when it is not empty (as split_lines reads them).
    LogFileRead read;
    std::size_t start = 0;
    auto next_line = [&](std::string_view& line) {
        if (start >= bytes.size()) {
            return false;
        }
        const void* found = std::memchr(bytes.data() + start, '\n', bytes.size() - start);
        const std::size_t lf = found == nullptr
                                   ? bytes.size()
                                   : static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
        std::size_t end = lf;
        if (found != nullptr && end > start && bytes[end - 1] == '\r') {
            --end;
        }
        line = bytes.substr(start, end - start);
        start = lf + 1;
        return true;
    };

    std::string_view line;
    if (!next_line(line) || line != kLogKeyword) {
        read.outcome = LogFileRead::Outcome::not_log_file;
        return read;
    }
    std::size_t line_number = 1;
    // A line no save could have written: nothing of the file is taken.
    auto junk = [&] {
        read = LogFileRead{};
        read.outcome = LogFileRead::Outcome::junk_line;
        read.bad_line = line_number;
        return read;
    };
    if (!next_line(line)) {
        read.outcome = LogFileRead::Outcome::no_end;
        return read;
    }
    ++line_number;
    if (line.size() > kLongestLogFileLine || has_control_byte(line)) {
        return junk();
    }
    read.has_station = true;
    read.station = read_station_line(line);
    read.lines.reserve(bytes.size() / (kLogLineLength + 2) + 1);
    while (next_line(line)) {
        ++line_number;
        if (line == kEndKeyword) {
            read.outcome = LogFileRead::Outcome::ok;
            return read;
        }
        if (line.size() > kLongestLogFileLine || has_control_byte(line)) {
            return junk();
        }
        read.lines.emplace_back(line);
    }
    read.outcome = LogFileRead::Outcome::no_end;
    return read;
}

} // namespace vardex
