#pragma once

// The stations worked before, from the log files and EDI reports on the disk and the log being
// kept: for each callsign the locator the evidence supports, how sure that is, when the station
// was worked before, and the known callsigns that contain a typed text.
//
// The evidence is kept per source (a file, or the log being kept), so a changed file or a deleted
// QSO replaces what its source said. Building reads many files, so it is a pure function from a
// list of paths to a value: the program runs it on a worker thread at start.
//
// The log being kept is never outside evidence: it gives a locator, but counts no log and is no
// earlier QSO. Nor is any copy of it: a file most of whose QSOs are the log's own, that is, more
// than half of the file's claims share their callsign, their minute and their band (where both
// name one) with a claim of the log being kept. That takes in its saved copies under any name,
// the file it was loaded from, the file a restored session was last saved to and a report made
// from it, whatever the program knows of their names; a log of an earlier contest shares no
// minute with it, another station's log of the same contest only a few. A copy's claims stay in
// the index and are judged again as the log changes: a log cleared for a new contest makes its
// old file evidence again.

#include "core/aids/station_claims.hpp"
#include "core/text/text_map.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace vardex {

struct KnownLocator {
    std::string locator;     // six characters, a valid locator
    int logs = 0;            // distinct files that give it; 0: only the log being kept does
    bool own = false;        // the station's own header says so
    std::string other;       // the strongest locator the evidence also gives; empty when none
    int other_logs = 0;      // distinct files that give `other`; 0: only the log being kept does
    std::string worked_date; // the newest earlier QSO, "yyyy-mm-dd"; empty when none
    std::string worked_band; // its band, "432 MHz"; may be empty
    bool operator==(const KnownLocator&) const = default;
};

class KnownLocators {
public:
    // The entry of a callsign as typed: blanks trimmed, letters upper-cased, otherwise exact, so
    // a portable suffix such as "/P" names a station of its own. The station's own statement
    // (its newest header) wins; otherwise the locator given by the most distinct sources (the log
    // being kept among them), and among equal counts the newest. The earlier QSO is the newest one
    // outside the live source. Copies of the live source are not asked (see above).
    std::optional<KnownLocator> find(std::string_view callsign) const;
    // Callsigns with at least one claim, copies' claims included.
    std::size_t size() const { return m_entries.size() - m_free.size(); }
    // True when `find` knows the callsign.
    bool contains(std::string_view callsign) const;

    // What `source` says now replaces what it said before; no claims remove it. The live source is
    // the log being kept.
    void replace_source(std::string_view source, std::vector<StationClaim> claims, bool live = false);
    void replace_source(std::string_view source, const std::vector<StationClaimView>& claims,
                        bool live = false);
    void remove_source(std::string_view source) { replace_source(source, std::vector<StationClaim>{}); }
    // One claim more from `source`, or one fewer: the log being kept changes a QSO at a time, and
    // the index answers as if the source had been replaced whole. `live` is taken when the source
    // holds no claims yet; a source changes its kind only when replaced whole.
    void add_claim(std::string_view source, const StationClaim& claim, bool live = false);
    // Removes one claim of `source` equal to `claim`; false when it has none such.
    bool remove_claim(std::string_view source, const StationClaim& claim);
    // Room for about this many callsigns, before a large build.
    void reserve(std::size_t callsigns);
    std::vector<std::string> sources() const;

    // Up to `limit` known callsigns containing `typed` (upper-cased, trimmed; three characters or
    // more, else none): the exact callsign first, then those starting with it, then the others,
    // each group in alphabetical order.
    std::vector<std::string> complete(std::string_view typed, std::size_t limit = 10) const;
    // Sorts the callsigns for `complete`; callsigns added later are searched apart until the
    // next call. The worker calls it after a build, so the window never waits for it.
    void prepare_completion();

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    struct Claim {
        std::uint32_t source = kNone; // kNone: no claim
        char locator[6] = {};
        bool own = false;
        std::uint16_t band = 0;
        std::uint64_t stamp = 0; // yyyymmddhhmmss
    };
    // An archive holds about a million callsigns, so an entry is kept small: a callsign of up to
    // 15 characters in the entry itself (a longer one in `m_long_calls`, the entry holding its
    // number), the first claim in the entry, any others in `m_more`.
    struct Entry {
        static constexpr std::size_t kInline = 15;
        std::uint8_t call_size = 0; // more than kInline: the callsign is in `m_long_calls`
        char call[kInline] = {};
        Claim first;
        std::uint32_t listed = 0;   // the last `replace_claims` that listed it in its source
        std::uint32_t more = kNone; // its claims after the first in `m_more`; kNone when none
        bool empty() const { return first.source == kNone; }
    };
    struct Source {
        std::string name;
        bool live = false;
        std::vector<std::uint32_t> entries; // one per callsign the source has claims for
        // A file's claims other than its own header's, and the pairs they make with claims of the
        // live source (same callsign, minute and band): more than half of them paired, the file
        // is a copy of the log being kept.
        std::uint32_t qsos = 0;
        std::uint32_t shared = 0;
        bool copy() const { return !live && qsos != 0 && std::uint64_t{shared} * 2 > qsos; }
    };
    template <class Claims> void replace_claims(std::string_view name, const Claims& claims, bool live);
    // The number of the source `name`, made when new.
    std::uint32_t source_id(std::string_view name, bool live);
    template <class Given> Claim kept_claim(std::uint32_t source, const Given& claim);
    std::uint16_t band_id(std::string_view band);
    // The slot of `callsign` in `m_slots`, or the free one where it would go.
    std::size_t slot_of(std::string_view callsign, std::size_t hash) const;
    const Entry* entry_of(std::string_view callsign) const;
    std::uint32_t entry_for(std::string_view callsign, std::size_t hash);
    static std::uint32_t long_call_of(const Entry& entry);
    std::string_view callsign_of(const Entry& entry) const;
    void set_callsign(Entry& entry, std::string_view callsign);
    void push_claim(Entry& entry, const Claim& claim);
    // Counts `claim` of `entry` in (`delta` 1) or out (-1) of its source's claims and of the pairs
    // that tell the live source's copies.
    void count_claim(const Entry& entry, const Claim& claim, int delta);
    // True when a claim of `entry` comes from a source that is no copy.
    bool has_evidence(const Entry& entry) const;
    bool has_claim_of(const Entry& entry, std::uint32_t source) const;
    // Drops the claims of `source`; an entry left with none is empty (its caller frees it).
    void drop_claims(Entry& entry, std::uint32_t source);
    template <class F> void each_claim(const Entry& entry, F&& visit) const {
        if (!entry.empty()) {
            visit(entry.first);
            if (entry.more != kNone) {
                for (const Claim& claim : m_more[entry.more]) {
                    visit(claim);
                }
            }
        }
    }
    void grow(std::size_t callsigns);
    void drop_source(std::uint32_t id);
    // An entry left without claims leaves the table, its room kept for reuse.
    void free_entry(std::uint32_t index);

    // The callsigns in one open-addressed table: each slot the entry's number and the hash's upper
    // bits, so most probes end without looking at an entry.
    struct Slot {
        std::uint32_t entry = 0;
        std::uint32_t hash = 0;
    };
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    static constexpr std::uint32_t kGone = 0xFFFFFFFE;
    // A removed entry is kept empty, on `m_free`, until reused.
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_free;
    std::vector<std::string> m_long_calls; // an unused one is empty and on `m_long_free`
    std::vector<std::uint32_t> m_long_free;
    std::vector<std::vector<Claim>> m_more; // an unused one is empty and on `m_more_free`
    std::vector<std::uint32_t> m_more_free;
    std::vector<Slot> m_slots;
    std::size_t m_used_slots = 0; // taken or gone
    std::uint32_t m_replaces = 0;
    std::vector<Source> m_sources; // a removed source keeps its slot, empty, until reused
    std::size_t m_live_claims = 0; // claims of live sources, other than own ones
    TextMap<std::uint32_t> m_source_ids;
    std::vector<std::string> m_bands{std::string()};
    // `complete`: the callsigns sorted, each ended by '\n', in one text; and those added since.
    std::string m_sorted;
    TextSet m_recent;
    std::string m_recent_text; // the same, each ended by '\n', searched as one text
    bool m_prepared = false;
};

struct KnownLocatorBuild {
    KnownLocators index;
    std::vector<std::filesystem::path> skipped; // could not be read, or neither kind of file
    bool stopped = false;                       // a stop was requested before the last file
};

// Reads the files in the order given. Never throws for a file: one that cannot be read or is not a
// log or report is listed in `skipped`. A stop request is honoured between two files.
KnownLocatorBuild build_known_locators(const std::vector<std::filesystem::path>& files,
                                       std::stop_token stop = {});

// The files to read: every regular file in the given folders (LOG and REPORT), sorted by path.
// Log files have whatever name the operator typed, so the kind is told by the content when read.
// A folder that is missing or cannot be listed gives none.
std::vector<std::filesystem::path> known_locator_sources(const std::vector<std::filesystem::path>& folders);

} // namespace vardex
