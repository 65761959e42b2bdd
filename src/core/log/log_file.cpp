#include "core/log/log_file.hpp"

#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

namespace vardex {

namespace {

constexpr std::string_view kLogKeyword = "Log records:";
constexpr std::string_view kEndKeyword = "End";

// Columns of the own-station line (1-based).
constexpr std::size_t kCallFirst = 1, kCallWidth = 20;
constexpr std::size_t kLocatorFirst = 22, kLocatorWidth = 6;
constexpr std::size_t kNameFirst = 29, kNameWidth = 15;
constexpr std::size_t kSexColumn = 45;
constexpr std::size_t kBandFirst = 47, kBandWidth = 15;

OwnStation read_station_line(std::string_view line) {
    OwnStation station;
    station.hivojel_text = std::string(trim_blanks(columns(line, kCallFirst, kCallWidth)));
    station.QRA_text = std::string(columns(line, kLocatorFirst, kLocatorWidth));
    station.kezelo_text = std::string(trim_blanks(columns(line, kNameFirst, kNameWidth)));
    // Only the digits the save writes ("0", "1", "2") name a list entry; anything else is the first.
    const std::string_view sex = columns(line, kSexColumn, 1);
    station.sex_index = (sex.size() == 1 && sex[0] >= '0' && sex[0] <= '2') ? sex[0] - '0' : 0;
    station.tx_PBand = std::string(trim_blanks(columns(line, kBandFirst, std::string_view::npos)));
    return station;
}

} // namespace

std::string own_station_line(const OwnStation& station) {
    std::string line;
    line.reserve(kBandFirst + kBandWidth);
    line += fit(station.hivojel_text, kCallWidth);
    line += ',';
    line += fit(station.QRA_text, kLocatorWidth);
    line += ',';
    line += fit(station.kezelo_text, kNameWidth);
    line += ',';
    line +=
        (station.sex_index >= 0 && station.sex_index <= 2) ? static_cast<char>('0' + station.sex_index) : '0';
    line += ',';
    line += fit(station.tx_PBand, kBandWidth);
    return line;
}

std::string compose_log_file(const OwnStation& station, const std::vector<std::string>& lines) {
    std::size_t size = kLogKeyword.size() + kBandFirst + kBandWidth + kEndKeyword.size() + 6;
    for (const auto& line : lines) {
        size += line.size() + 2;
    }
    std::string text;
    text.reserve(size);
    text += kLogKeyword;
    text += crlf;
    text += own_station_line(station);
    text += crlf;
    for (const auto& line : lines) {
        text += line;
        text += crlf;
    }
    text += kEndKeyword;
    text += crlf;
    return text;
}

LogFileRead parse_log_file(std::string_view bytes) {
    LogFileRead read;
    const SplitLines split = split_lines(bytes);
    const auto& lines = split.lines;
    if (lines.empty() || lines[0] != kLogKeyword) {
        read.outcome = LogFileRead::Outcome::not_log_file;
        return read;
    }
    if (lines.size() < 2) {
        read.outcome = LogFileRead::Outcome::no_end;
        return read;
    }
    read.has_station = true;
    read.station = read_station_line(lines[1]);
    read.lines.reserve(lines.size() - 2);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i] == kEndKeyword) {
            read.outcome = LogFileRead::Outcome::ok;
            return read;
        }
        read.lines.emplace_back(lines[i]);
    }
    read.outcome = LogFileRead::Outcome::no_end;
    return read;
}

} // namespace vardex
