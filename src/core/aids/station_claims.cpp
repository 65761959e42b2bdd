/*
 * Turns the bytes of a log file or an EDI report, or log lines already in memory, into station
 * claims, and packs claims into a checksummed byte string and back. A file's bytes are first
 * brought to Windows-1250 text with uniform line ends, because the first line then decides which
 * reader gets them. Both readers put QSOs and the station's own header through one ClaimSet, which
 * rejects unusable claims and merges repeated ones. Packing and unpacking must agree on the byte
 * layout, field by field. No state is kept between calls.
 */
#include "core/aids/station_claims.hpp"

#include "core/edi/edi_record.hpp"
#include "core/geo/locator.hpp"
#include "core/log/log_file.hpp"
#include "core/log/log_line.hpp"
#include "core/text/cp1250.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace vardex {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// The result points into `text` and lives no longer than its buffer; a text of blanks alone gives
// an empty view.
std::string_view trim_space(std::string_view text) {
    while (!text.empty() && is_space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Does not check the code: the caller has already replaced lone surrogates, and a pair cannot
// exceed U+10FFFF. Example: U+0160 takes the two-byte branch and gives C5 A0.
void append_utf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, an odd last byte is dropped.
std::string utf16_to_utf8(std::string_view bytes, bool big_endian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    // Reads bytes i and i + 1 unchecked, so each use needs its own bound: the loop tests i + 1,
    // and the look at a second unit tests i + 3.
    const auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return big_endian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const std::uint32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half of a pair carries ten bits. Example: D83D DE00 gives 0x10000 + (0x3D
                // << 10) + 0x200 = U+1F600.
                append_utf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                // Skips the low half; the loop's own step skips the high one.
                i += 2;
                continue;
            }
        }
        // A high half without its partner uses up only its own two bytes, so the unit after it is
        // still read as a character.
        append_utf8(out, u >= 0xD800 && u < 0xE000 ? 0xFFFD : u);
    }
    return out;
}

// True when the bytes are well-formed UTF-8 holding at least one character beyond ASCII.
bool is_utf8_beyond_ascii(std::string_view bytes) {
    bool beyond = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t least = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + length > bytes.size()) {
            return false;
        }
        // Keeps the payload bits of the lead byte: the mask is 1F for two bytes, 0F for three and
        // 07 for four.
        std::uint32_t code = c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        // Well-placed bits are not enough: a code written longer than needed (C0 AF gives 2F,
        // below the least 80), a surrogate or a code past U+10FFFF also makes the text not UTF-8.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
            return false;
        }
        beyond = true;
        i += length;
    }
    return beyond;
}

// A byte order mark decides first and is cut off. Without one, only text that is UTF-8 throughout
// and has a character beyond ASCII is converted. Anything else is returned as it came: plain ASCII
// reads the same in both encodings, and an accented 8-bit letter followed by an ASCII one already
// breaks UTF-8.
std::string to_windows_1250(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return utf8_to_cp1250(bytes.substr(3));
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return utf8_to_cp1250(utf16_to_utf8(bytes.substr(2), false));
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return utf8_to_cp1250(utf16_to_utf8(bytes.substr(2), true));
    }
    if (is_utf8_beyond_ascii(bytes)) {
        return utf8_to_cp1250(bytes);
    }
    return std::string(bytes);
}

// Only the last two letters change, so "432 MHZ" becomes "432 MHz". Without one spelling, the same
// band from two files would compare as two bands.
std::string band_text(std::string_view band) {
    std::string text(trim_space(band));
    for (const std::string_view unit : {"MHZ", "GHZ", "KHZ"}) {
        if (text.size() >= unit.size() && text.ends_with(unit)) {
            text.replace(text.size() - 2, 2, "Hz");
        }
    }
    return text;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && compare_ignoring_case(text.substr(0, start.size()), start) == 0;
}

// A longer callsign loses the whole claim, while a longer band is only blanked. Both limits stay
// far below the 255 that the length bytes in `encode_claims` can hold.
constexpr std::size_t kLongestCallsign = 32;
// "432 MHz", "10 GHz": a longer text is no band (the claim stays, without one).
constexpr std::size_t kLongestBand = 32;

// Keeps one claim per callsign, locator and kind: the newest, the later one of equal stamps.
class ClaimSet {
public:
    // Takes fields as they stand in the file and silently drops a claim with an unusable callsign,
    // locator or stamp, so the readers need not check these first. `own` is part of the key: a
    // header and a QSO giving the same callsign and locator remain two claims.
    void add(std::string_view callsign, std::string_view locator, std::string stamp, std::string_view band,
             bool own) {
        std::string key = to_upper(trim_blanks(callsign));
        locator = trim_space(locator);
        if (key.empty() || key.size() > kLongestCallsign || locator.size() < 6 ||
            !has_log_stamp_shape(stamp)) {
            return;
        }
        // A longer locator is cut to its first six characters, so "JN79GX12" and "jn79gx" fall
        // under the same key.
        std::string square = to_upper(locator.substr(0, 6));
        if (!convertalas(square)) {
            return;
        }
        if (band.size() > kLongestBand) {
            band = {};
        }
        auto [at, fresh] = m_claims.try_emplace(std::make_tuple(std::move(key), std::move(square), own));
        // Stamps of this fixed shape sort as text in time order. The band is replaced together
        // with the stamp, even by an empty one, so it is that of the newest QSO and not of an
        // older one.
        if (fresh || stamp >= at->second.stamp) {
            at->second.stamp = std::move(stamp);
            at->second.band.assign(band);
        }
    }

    // Moves the stamps and bands out, so it is to be called once, after the last `add`. The map
    // makes the order independent of the order of the input: by callsign, then locator, QSO claims
    // before own ones.
    std::vector<StationClaim> take() {
        std::vector<StationClaim> claims;
        claims.reserve(m_claims.size());
        for (auto& [key, value] : m_claims) {
            claims.push_back(StationClaim{std::get<0>(key), std::get<1>(key), std::move(value.stamp),
                                          std::move(value.band), std::get<2>(key)});
        }
        return claims;
    }

private:
    struct Value {
        std::string stamp;
        std::string band;
    };
    std::map<std::tuple<std::string, std::string, bool>, Value> m_claims;
};

// Stands in for a header without a usable date; as text it sorts before every real date, so such a
// claim counts as the oldest.
constexpr std::string_view kNoDate = "0000-00-00/00:00:00";

// Needs at least eight characters, which the caller checks, and ignores the rest:
// "20240504;20240505" gives "2024-05-04/00:00:00".
std::string edi_day(std::string_view yyyymmdd) {
    return std::string(yyyymmdd.substr(0, 4)) + "-" + std::string(yyyymmdd.substr(4, 2)) + "-" +
           std::string(yyyymmdd.substr(6, 2)) + "/00:00:00";
}

// The header (PCall, PWWLo, TDate, PBand) and the QSO records of an EDI report: date yymmdd;
// time hhmm; callsign; ...; the locator tenth. The century comes from TDate when it gives one.
std::vector<StationClaim> edi_claims(const std::vector<std::string_view>& lines) {
    // Century and band are applied to each record as it is read, so they affect only the records
    // that follow their header lines.
    std::string century = "20";
    std::string first_day;
    std::string own_call;
    std::string own_locator;
    std::string band;
    ClaimSet claims;
    bool in_records = false;
    for (std::string_view line : lines) {
        line = trim_space(line);
        // Any other section ends the records, so lines after a later "[" line are read as header
        // lines again.
        if (!line.empty() && line.front() == '[') {
            in_records = starts_with_ignoring_case(line, "[QSORecords");
            continue;
        }
        if (!in_records) {
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos) {
                continue;
            }
            const std::string key = to_upper(trim_space(line.substr(0, equals)));
            const std::string_view value = trim_space(line.substr(equals + 1));
            if (key == "TDATE" && value.size() >= 8 && all_digits(value.substr(0, 8))) {
                century = std::string(value.substr(0, 2));
                first_day = edi_day(value);
            } else if (key == "PCALL") {
                own_call = value;
            } else if (key == "PWWLO") {
                own_locator = value;
            } else if (key == "PBAND") {
                band = band_text(value);
            }
            continue;
        }
        // Other loggers' records may lack the trailing fields; up to the locator is enough here.
        const auto fields = split(line, ';');
        if (fields.size() <= index_of(EdiField::locator)) {
            continue;
        }
        const std::string_view d = fields[index_of(EdiField::date)];
        const std::string_view t = fields[index_of(EdiField::time)];
        // The lengths keep the `substr` calls below within range; the finished stamp is judged by
        // `ClaimSet::add`.
        if (d.size() != 6 || t.size() != 4) {
            continue;
        }
        // Example: century "20", date "240504" and time "1432" give "2024-05-04/14:32:00".
        std::string stamp = century;
        stamp.append(d.substr(0, 2)).append("-").append(d.substr(2, 2)).append("-").append(d.substr(4, 2));
        stamp.append("/").append(t.substr(0, 2)).append(":").append(t.substr(2, 2)).append(":00");
        claims.add(fields[index_of(EdiField::callsign)], fields[index_of(EdiField::locator)],
                   std::move(stamp), band, false);
    }
    // Added after the loop because the header fields may come in any order; a report without a
    // callsign or locator of its own adds nothing here.
    claims.add(own_call, own_locator, first_day.empty() ? std::string(kNoDate) : first_day, band, true);
    return claims.take();
}

// Stands first in the packed bytes; a change of layout needs a new value, or bytes packed the old
// way would pass the checksum and be misread.
constexpr std::string_view kClaimsMagic = "VxK1";

// FNV-1a over eight bytes a step (the cache never leaves the machine that wrote it), folded to 32
// bits: a large archive's claims are checked in a few milliseconds.
std::uint32_t checksum(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = 14695981039346656037ull;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        // Copied because the bytes need not be aligned for a 64-bit read. The word has the
        // machine's byte order, so the sum depends on it.
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * kPrime;
    }
    // The last zero to seven bytes go in singly: 20 bytes take two word steps and four byte steps.
    for (; at < bytes.size(); ++at) {
        hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kPrime;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// Lowest byte first on every machine: 0x12345678 is written 78 56 34 12, as `Reader::u32` expects.
void put_u32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool take(std::size_t n, std::string_view& out) {
        // `m_at` never passes the end, so the subtraction cannot wrap, whereas `m_at + n` could. A
        // failed read moves nothing and leaves `out` as it was.
        if (m_bytes.size() - m_at < n) {
            return false;
        }
        out = m_bytes.substr(m_at, n);
        m_at += n;
        return true;
    }
    bool u8(std::size_t& out) {
        std::string_view b;
        if (!take(1, b)) {
            return false;
        }
        out = static_cast<unsigned char>(b[0]);
        return true;
    }
    bool u32(std::uint32_t& out) {
        std::string_view b;
        if (!take(4, b)) {
            return false;
        }
        out = 0;
        for (int i = 3; i >= 0; --i) {
            out = out << 8 | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
        }
        return true;
    }
    bool done() const { return m_at == m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

} // namespace

// Layout: magic, count, the claims, checksum. A claim is a length byte and the callsign, 6
// characters of locator, 19 of stamp, a length byte and the band, and one byte for `own`. A
// six-character callsign on "432 MHz" takes 1 + 6 + 6 + 19 + 1 + 7 + 1 = 41 bytes.
std::string encode_claims(const std::vector<StationClaim>& claims) {
    std::string out(kClaimsMagic);
    put_u32(out, static_cast<std::uint32_t>(claims.size()));
    for (const auto& claim : claims) {
        // The length byte and the text after it must be cut at the same 255, or the reader would
        // lose its place in everything that follows.
        out += static_cast<char>(std::min<std::size_t>(claim.callsign.size(), 255));
        out.append(claim.callsign, 0, 255);
        out.append(fit(claim.locator, 6));
        out.append(fit(claim.stamp, 19));
        out += static_cast<char>(std::min<std::size_t>(claim.band.size(), 255));
        out.append(claim.band, 0, 255);
        out += claim.own ? '\1' : '\0';
    }
    // The sum is taken before its own four bytes are appended, and covers the magic and the count
    // too.
    put_u32(out, checksum(out));
    return out;
}

// The views point into `bytes`, so the buffer must outlive them. On failure `claims` is left
// empty, never half filled.
bool decode_claim_views(std::string_view bytes, std::vector<StationClaimView>& claims) {
    claims.clear();
    // The 8 are the count and the checksum; with fewer bytes the `substr` lengths below would
    // wrap.
    if (bytes.size() < kClaimsMagic.size() + 8 || !bytes.starts_with(kClaimsMagic)) {
        return false;
    }
    Reader sum(bytes.substr(bytes.size() - 4));
    std::uint32_t expected = 0;
    if (!sum.u32(expected) || checksum(bytes.substr(0, bytes.size() - 4)) != expected) {
        return false;
    }
    Reader in(bytes.substr(kClaimsMagic.size(), bytes.size() - kClaimsMagic.size() - 4));
    std::uint32_t count = 0;
    // A claim takes at least 28 bytes, so a count above the byte total cannot be true; it is
    // refused before `resize` asks for memory.
    if (!in.u32(count) || count > bytes.size()) {
        return false;
    }
    claims.resize(count);
    for (auto& claim : claims) {
        std::size_t length = 0;
        std::size_t own = 0;
        // The order of these reads is the layout itself: `||` works from left to right, and
        // `length` serves the callsign first and the band later.
        if (!in.u8(length) || !in.take(length, claim.callsign) || !in.take(6, claim.locator) ||
            !in.take(19, claim.stamp) || !in.u8(length) || !in.take(length, claim.band) || !in.u8(own) ||
            own > 1) {
            claims.clear();
            return false;
        }
        claim.own = own == 1;
    }
    // Bytes left over mean that the count and the contents disagree, so nothing is kept.
    if (!in.done()) {
        claims.clear();
        return false;
    }
    return true;
}

// Copies each view into strings, so the result may outlive `bytes`, at the price of allocations
// that the view form avoids.
std::optional<std::vector<StationClaim>> decode_claims(std::string_view bytes) {
    std::vector<StationClaimView> views;
    if (!decode_claim_views(bytes, views)) {
        return std::nullopt;
    }
    std::vector<StationClaim> claims;
    claims.reserve(views.size());
    for (const auto& view : views) {
        claims.push_back(StationClaim{std::string(view.callsign), std::string(view.locator),
                                      std::string(view.stamp), std::string(view.band), view.own});
    }
    return claims;
}

// CR LF, a lone LF and a lone CR each end one line, and the last line gets an ending even if it
// had none. Blank lines are dropped only before the first text, so that the keyword comes first:
// "\n \nA\rB" gives "A\r\nB\r\n". Blank input gives an empty text.
std::string normalized_text(std::string_view bytes) {
    const std::string text = to_windows_1250(bytes);
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    bool leading = true;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view line(text.data() + start, end - start);
        if (!leading || !trim_space(line).empty()) {
            leading = false;
            out.append(line).append("\r\n");
        }
        start = end;
        if (start < text.size() && text[start] == '\r') {
            ++start;
            if (start < text.size() && text[start] == '\n') {
                ++start;
            }
        } else if (start < text.size()) {
            ++start;
        }
    }
    return out;
}

std::vector<StationClaim> log_line_claims(const std::vector<std::string>& lines, std::string_view band,
                                          std::string_view own_callsign, std::string_view own_locator) {
    ClaimSet claims;
    const std::string band_name = band_text(band);
    std::string first;
    for (const auto& line : lines) {
        std::string stamp(field(line, log_columns::time));
        // `first` is already cut to midnight, so only an earlier day replaces it: after
        // "2024-05-04/00:00:00", a stamp of 08:00 that day changes nothing, one of 2024-05-03
        // does. This must precede the `add` below, which moves the stamp away.
        if (has_log_stamp_shape(stamp) && (first.empty() || stamp < first)) {
            first = stamp.substr(0, 10) + "/00:00:00";
        }
        claims.add(field(line, log_columns::callsign), field(line, log_columns::received_locator),
                   std::move(stamp), band_name, false);
    }
    claims.add(own_callsign, own_locator, first.empty() ? std::string(kNoDate) : first, band_name, true);
    return claims.take();
}

// The content alone decides the kind; nothing is returned for bytes that are neither, whereas a
// log or report without usable stations gives an empty list.
std::optional<std::vector<StationClaim>> read_station_claims(std::string_view bytes) {
    const std::string text = normalized_text(bytes);
    // In an empty text `find` returns npos, and the minimum turns that into 0.
    const std::size_t first_end = std::min(text.find("\r\n"), text.size());
    // The keyword line may carry blanks another editor left after it.
    if (trim_space(std::string_view(text).substr(0, first_end)) == "Log records:") {
        // The keyword line is put back without its stray blanks; the rest follows from its line
        // end on.
        const LogFileRead read = parse_log_file("Log records:" + text.substr(first_end));
        if (read.outcome == LogFileRead::Outcome::not_log_file) {
            return std::nullopt;
        }
        return read.has_station ? log_line_claims(read.lines, read.station.tx_PBand,
                                                  read.station.hivojel_text, read.station.QRA_text)
                                : log_line_claims(read.lines, {});
    }
    if (starts_with_ignoring_case(text, "[REG1TEST")) {
        // The lines are read while `text` is still alive; the claims hold strings of their own.
        return edi_claims(split_lines(text).lines);
    }
    return std::nullopt;
}

} // namespace vardex
