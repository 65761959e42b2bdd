#include "core/aids/known_locators.hpp"

#include "core/geo/locator.hpp"
#include "core/log/log_file.hpp"
#include "core/log/log_line.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace vardex {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

// "yyyy-mm-dd/hh:mm:ss" with digits where digits belong.
bool is_stamp(std::string_view stamp) {
    static constexpr std::string_view shape = "0000-00-00/00:00:00";
    if (stamp.size() != shape.size()) {
        return false;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '0' ? !is_digit(stamp[i]) : stamp[i] != shape[i]) {
            return false;
        }
    }
    return true;
}

std::string callsign_key(std::string_view callsign) {
    return to_upper(trim_blanks(callsign));
}

std::vector<std::string_view> split_semicolons(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(';', start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The QSO records of an EDI report: date yymmdd; time hhmm; callsign; ...; the locator tenth.
// The century comes from the contest dates ("TDate=yyyymmdd;yyyymmdd") when they give one.
void add_edi_records(KnownLocators& index, const std::vector<std::string_view>& lines,
                     std::string_view source) {
    std::string century = "20";
    bool in_records = false;
    for (const std::string_view line : lines) {
        if (line.starts_with("TDate=") && line.size() >= 8 && all_digits(line.substr(6, 2))) {
            century = std::string(line.substr(6, 2));
        }
        if (!line.empty() && line.front() == '[') {
            in_records = line.starts_with("[QSORecords");
            continue;
        }
        if (!in_records) {
            continue;
        }
        const auto fields = split_semicolons(line);
        if (fields.size() < 10 || fields[0].size() != 6 || fields[1].size() != 4) {
            continue;
        }
        const std::string_view d = fields[0];
        const std::string_view t = fields[1];
        std::string stamp = century;
        stamp.append(d.substr(0, 2)).append("-").append(d.substr(2, 2)).append("-").append(d.substr(4, 2));
        stamp.append("/").append(t.substr(0, 2)).append(":").append(t.substr(2, 2)).append(":00");
        index.add_qso(fields[2], trim_blanks(fields[9]), stamp, source);
    }
}

} // namespace

std::optional<KnownLocator> KnownLocators::find(std::string_view callsign) const {
    const auto entry = m_entries.find(callsign_key(callsign));
    if (entry == m_entries.end()) {
        return std::nullopt;
    }
    const Entry& e = entry->second;
    return KnownLocator{e.locator, e.stamp.substr(0, 10), e.stamp.substr(11), m_sources[e.source]};
}

std::uint32_t KnownLocators::source_id(std::string_view source) {
    // Sources come one file at a time, so the last one is nearly always the one asked for.
    if (m_sources.empty() || m_sources.back() != source) {
        m_sources.emplace_back(source);
    }
    return static_cast<std::uint32_t>(m_sources.size() - 1);
}

void KnownLocators::offer(std::string_view key, std::string_view locator, std::string_view stamp,
                          std::uint32_t source) {
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end()) {
        m_entries.emplace(std::string(key), Entry{std::string(locator), std::string(stamp), source});
        return;
    }
    Entry& e = entry->second;
    if (stamp >= e.stamp) {
        e.locator.assign(locator);
        e.stamp.assign(stamp);
        e.source = source;
    }
}

void KnownLocators::add_qso(std::string_view callsign, std::string_view locator, std::string_view stamp,
                            std::string_view source) {
    const std::string key = callsign_key(callsign);
    locator = locator.substr(0, 6);
    if (key.empty() || !is_stamp(stamp) || locator.size() != 6 || !convertalas(locator)) {
        return;
    }
    offer(key, locator, stamp, source_id(source));
}

void KnownLocators::add_log_lines(const std::vector<std::string>& lines, std::string_view source) {
    for (const auto& line : lines) {
        add_qso(field(line, log_columns::callsign), field(line, log_columns::received_locator),
                field(line, log_columns::time), source);
    }
}

void KnownLocators::merge(const KnownLocators& newer) {
    std::vector<std::uint32_t> ids;
    ids.reserve(newer.m_sources.size());
    for (const auto& source : newer.m_sources) {
        m_sources.push_back(source);
        ids.push_back(static_cast<std::uint32_t>(m_sources.size() - 1));
    }
    for (const auto& [key, e] : newer.m_entries) {
        offer(key, e.locator, e.stamp, ids[e.source]);
    }
}

std::string known_locator_hint(const KnownLocator& known) {
    return "ismert: " + known.locator + ", " + known.date;
}

bool add_known_locator_file(KnownLocators& index, std::string_view bytes, std::string_view source) {
    if (bytes.starts_with("Log records:")) {
        const LogFileRead read = parse_log_file(bytes);
        if (read.outcome == LogFileRead::Outcome::not_log_file) {
            return false;
        }
        index.add_log_lines(read.lines, source);
        return true;
    }
    if (bytes.starts_with("[REG1TEST")) {
        add_edi_records(index, split_lines(bytes).lines, source);
        return true;
    }
    return false;
}

KnownLocatorBuild build_known_locators(const std::vector<std::filesystem::path>& files,
                                       std::stop_token stop) {
    KnownLocatorBuild build;
    for (const auto& file : files) {
        if (stop.stop_requested()) {
            build.stopped = true;
            break;
        }
        const ReadResult read = read_file(file);
        if (!read.status.ok || !add_known_locator_file(build.index, read.bytes, file.string())) {
            build.skipped.push_back(file);
        }
    }
    return build;
}

std::vector<std::filesystem::path> known_locator_sources(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : folders) {
        std::error_code error;
        std::filesystem::directory_iterator entries(folder, error);
        for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
            std::error_code kind_error;
            if (entries->is_regular_file(kind_error)) {
                files.push_back(entries->path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace vardex
