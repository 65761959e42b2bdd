/*
 * Indexes claims, each tying a callsign to a locator, and answers which locator is best supported
 * and which callsigns match a typed text. A hash table of slots leads from a callsign to its
 * entry, which holds the claims, and each source lists its entries so that it can be dropped
 * without a full scan. Adding and removing claims also keeps the counts that pair files with the
 * live log; sources that copy() marks are left out of the answers. The text sorted by
 * prepare_completion serves complete, with later callsigns listed beside it.
 */
#include "core/aids/known_locators.hpp"

#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>

namespace vardex {

namespace {

// The form in which find and complete look a callsign up. The methods that add, remove or test one
// take it as given, so it must reach them in this form already.
std::string callsign_key(std::string_view callsign) {
    return to_upper(trim_blanks(callsign));
}

// "yyyy-mm-dd/hh:mm:ss" (checked by the reader) as the number yyyymmddhhmmss, ordered alike.
std::uint64_t stamp_number(std::string_view stamp) {
    std::uint64_t number = 0;
    for (const char c : stamp) {
        if (c >= '0' && c <= '9') {
            number = number * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    return number;
}

// Dividing drops the six digits of hhmmss. The padding to eight digits keeps the cuts in range for
// small numbers: a stamp of 0 gives "0000-00-00".
std::string stamp_date(std::uint64_t stamp) {
    const std::string digits = zero_padded(static_cast<long long>(stamp / 1000000), 8);
    return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2);
}

// The evidence for one locator of a callsign: the files that give it, and the log being kept.
struct Support {
    std::string_view locator;
    // May name a file several times while find collects; logs() is the number of files only once
    // the duplicates are out.
    std::vector<std::uint32_t> sources;
    bool live = false;
    std::uint64_t newest = 0;
    int logs() const { return static_cast<int>(sources.size()); }
    int weight() const { return logs() + (live ? 1 : 0); }
    // Two files and the live log (3) beat two files (2) whatever their stamps; the newer stamp
    // decides only between equal weights. Equal in both is not stronger, so a loop that replaces
    // on true keeps the earlier one.
    bool stronger_than(const Support& other) const {
        return weight() != other.weight() ? weight() > other.weight() : newest > other.newest;
    }
};

// The number of an unused element of `pool` (from `unused`, or a new one at its end).
template <class Pool> std::uint32_t take_unused(Pool& pool, std::vector<std::uint32_t>& unused) {
    // A reused element comes back as it was left, so whoever puts its number in `unused` has to
    // empty it first.
    if (!unused.empty()) {
        const std::uint32_t at = unused.back();
        unused.pop_back();
        return at;
    }
    pool.emplace_back();
    return static_cast<std::uint32_t>(pool.size() - 1);
}

// Each line of `text` (every line ended by '\n') that contains `key`, in order, while `more()`.
template <class Visit, class More>
void each_line_containing(std::string_view text, std::string_view key, Visit&& visit, More&& more) {
    std::size_t at = 0;
    while (more()) {
        const std::size_t hit = text.find(key, at);
        if (hit == std::string_view::npos) {
            return;
        }
        // Without an earlier '\n' rfind gives npos, and npos + 1 wraps to 0, the start of the
        // first line. A hit at 0 is handled apart because hit - 1 would wrap and search from the
        // end of the text.
        const std::size_t begin = hit == 0 ? 0 : text.rfind('\n', hit - 1) + 1;
        const std::size_t end = text.find('\n', hit);
        visit(text.substr(begin, end - begin));
        // Going on after the line's end visits a line once even if the key stands in it twice.
        at = end + 1;
    }
}

} // namespace

// Probes slot by slot from the low bits of the hash; the high 32 bits kept in the slot spare
// comparing callsigns whose tags differ. Gives the slot of the callsign, else a deleted slot met
// on the way, else the empty one that ended the search. The number of slots must be a power of two
// for the mask, and one must be empty or the search for an absent callsign would not end.
std::size_t KnownLocators::slot_of(std::string_view callsign, std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    const auto tag = static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32);
    std::size_t gone = m_slots.size();
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.entry == kEmpty) {
            return gone != m_slots.size() ? gone : at;
        }
        // A deleted slot does not end the search: the callsign may have been put further on while
        // this slot was still taken.
        if (slot.entry == kGone) {
            gone = std::min(gone, at);
        } else if (slot.hash == tag && callsign_of(m_entries[slot.entry]) == callsign) {
            return at;
        }
    }
}

// Without slots there is no mask to probe with, hence the first test. The pointer is good only
// until m_entries grows.
const KnownLocators::Entry* KnownLocators::entry_of(std::string_view callsign) const {
    if (m_slots.empty()) {
        return nullptr;
    }
    const Slot& slot = m_slots[slot_of(callsign, std::hash<std::string_view>{}(callsign))];
    return slot.entry < kGone && callsign_of(m_entries[slot.entry]) == callsign ? &m_entries[slot.entry]
                                                                                : nullptr;
}

// Rebuilds the table with the smallest power of two, from 16 up, that is at least twice
// `callsigns`: 20 callsigns need 40 and get 64. Deleted slots disappear and the count of used ones
// starts again. Entries do not move, so their numbers stay good.
void KnownLocators::grow(std::size_t callsigns) {
    std::size_t capacity = 16;
    while (capacity < callsigns * 2) {
        capacity *= 2;
    }
    m_slots.assign(capacity, Slot{kEmpty, 0});
    m_used_slots = 0;
    const std::size_t mask = capacity - 1;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // An entry without a claim loses its slot here, so whoever gets a new one from entry_for
        // has to push a claim before the next call.
        if (m_entries[i].empty()) {
            continue;
        }
        const std::size_t hash = std::hash<std::string_view>{}(callsign_of(m_entries[i]));
        std::size_t at = hash & mask;
        // No callsigns are compared, since the entries in use hold different ones.
        while (m_slots[at].entry != kEmpty) {
            at = (at + 1) & mask;
        }
        m_slots[at] = Slot{static_cast<std::uint32_t>(i),
                           static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32)};
        ++m_used_slots;
    }
}

// The entry of `callsign`, made (empty) when there is none.
std::uint32_t KnownLocators::entry_for(std::string_view callsign, std::size_t hash) {
    // Keeps at least half of the slots empty, deleted ones counting as used, so that slot_of finds
    // an end. With no table yet the test is 2 > 0, and the first one is made before slot_of needs
    // it.
    if ((m_used_slots + 1) * 2 > m_slots.size()) {
        grow(std::max<std::size_t>(size() * 2 + 1, 8));
    }
    const std::size_t at = slot_of(callsign, hash);
    Slot& slot = m_slots[at];
    if (slot.entry < kGone) {
        return slot.entry;
    }
    // A deleted slot taken again is in the count already.
    if (slot.entry == kEmpty) {
        ++m_used_slots;
    }
    const std::uint32_t index = take_unused(m_entries, m_free);
    set_callsign(m_entries[index], callsign);
    slot = Slot{index, static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> 32)};
    // The sorted text does not change between two calls of prepare_completion, so a callsign made
    // in between is listed here or complete would miss it.
    if (m_prepared) {
        if (!m_recent.contains(callsign)) {
            m_recent.emplace(callsign); // once: a callsign deleted and entered again is listed already
            m_recent_text.append(callsign).push_back('\n');
        }
    }
    return index;
}

bool KnownLocators::contains(std::string_view callsign) const {
    const Entry* entry = entry_of(callsign);
    return entry != nullptr && has_evidence(*entry);
}

// One claim from a source that is not a copy is enough. The claim in the entry itself is tried
// first, which often spares the walk through the list.
bool KnownLocators::has_evidence(const Entry& entry) const {
    if (entry.empty()) {
        return false;
    }
    if (!m_sources[entry.first.source].copy()) {
        return true;
    }
    if (entry.more != kNone) {
        for (const Claim& claim : m_more[entry.more]) {
            if (!m_sources[claim.source].copy()) {
                return true;
            }
        }
    }
    return false;
}

// Gathers the claims into one Support for each locator. The latest own claim decides the answer,
// however few files agree with it; without one the strongest support wins. The strongest of the
// rest is told as the other locator.
std::optional<KnownLocator> KnownLocators::find(std::string_view callsign) const {
    const Entry* at = entry_of(callsign_key(callsign));
    if (at == nullptr) {
        return std::nullopt;
    }
    std::vector<Support> supports;
    const Claim* own = nullptr;
    const Claim* worked = nullptr;
    each_claim(*at, [&](const Claim& claim) {
        const Source& source = m_sources[claim.source];
        if (source.copy()) {
            return;
        }
        const std::string_view locator(claim.locator, 6);
        auto support = std::find_if(supports.begin(), supports.end(),
                                    [&](const Support& s) { return s.locator == locator; });
        if (support == supports.end()) {
            support = supports.insert(supports.end(), Support{locator, {}, false, 0});
        }
        if (source.live) {
            support->live = true;
        } else {
            support->sources.push_back(claim.source);
        }
        support->newest = std::max(support->newest, claim.stamp);
        // Of own claims with equal stamps the last one visited is kept (>=), of worked ones the
        // first (>). A live claim does not count as worked.
        if (claim.own && (own == nullptr || claim.stamp >= own->stamp)) {
            own = &claim;
        }
        if (!claim.own && !source.live && (worked == nullptr || claim.stamp > worked->stamp)) {
            worked = &claim;
        }
    });
    if (supports.empty()) {
        return std::nullopt; // only copies of the log being kept name it
    }
    // A file that gives a locator three times is one log, not three, so this has to be done before
    // weights are compared.
    for (Support& support : supports) {
        std::sort(support.sources.begin(), support.sources.end());
        support.sources.erase(std::unique(support.sources.begin(), support.sources.end()),
                              support.sources.end());
    }
    auto best = supports.begin();
    if (own != nullptr) {
        const std::string_view locator(own->locator, 6);
        // The search succeeds: the own claim was gathered into one of these supports above.
        best = std::find_if(supports.begin(), supports.end(),
                            [&](const Support& s) { return s.locator == locator; });
    } else {
        for (auto s = supports.begin(); s != supports.end(); ++s) {
            if (s->stronger_than(*best)) {
                best = s;
            }
        }
    }
    KnownLocator known;
    known.locator = best->locator;
    known.logs = best->logs();
    known.own = own != nullptr;
    const Support* other = nullptr;
    for (const Support& s : supports) {
        if (&s != &*best && (other == nullptr || s.stronger_than(*other))) {
            other = &s;
        }
    }
    if (other != nullptr) {
        known.other = other->locator;
        known.other_logs = other->logs();
    }
    if (worked != nullptr) {
        known.worked_date = stamp_date(worked->stamp);
        known.worked_band = m_bands[worked->band];
    }
    return known;
}

// The id is the place in m_bands, which only grows here, so the ids stored in claims stay good and
// remove_claim can compare them instead of texts.
std::uint16_t KnownLocators::band_id(std::string_view band) {
    const auto at = std::find(m_bands.begin(), m_bands.end(), band);
    if (at != m_bands.end()) {
        return static_cast<std::uint16_t>(at - m_bands.begin());
    }
    if (m_bands.size() >= 0xFFFF) {
        return 0; // a band text of its own in every file: the rest are told without a band
    }
    m_bands.emplace_back(band);
    return static_cast<std::uint16_t>(m_bands.size() - 1);
}

// The number in `m_long_calls` of an entry whose callsign is kept there.
std::uint32_t KnownLocators::long_call_of(const Entry& entry) {
    // Copied byte by byte because entry.call is a character array, not aligned for a 32-bit
    // number.
    std::uint32_t at = 0;
    std::memcpy(&at, entry.call, sizeof at);
    return at;
}

// The view points into the entry or into m_long_calls and is good only until that one changes.
std::string_view KnownLocators::callsign_of(const Entry& entry) const {
    if (entry.call_size <= Entry::kInline) {
        return {entry.call, entry.call_size};
    }
    return m_long_calls[long_call_of(entry)];
}

// Gives an old long text back first, so its place can be taken again at once. An empty callsign
// goes the inline way, which is how free_entry releases a long text.
void KnownLocators::set_callsign(Entry& entry, std::string_view callsign) {
    if (entry.call_size > Entry::kInline) {
        const std::uint32_t at = long_call_of(entry);
        m_long_calls[at].clear();
        m_long_free.push_back(at);
    }
    if (callsign.size() <= Entry::kInline) {
        entry.call_size = static_cast<std::uint8_t>(callsign.size());
        std::copy(callsign.begin(), callsign.end(), entry.call);
        return;
    }
    const std::uint32_t at = take_unused(m_long_calls, m_long_free);
    m_long_calls[at] = callsign;
    // Only a mark that the text is kept elsewhere; its true length is that of the string in
    // m_long_calls.
    entry.call_size = Entry::kInline + 1;
    std::memcpy(entry.call, &at, sizeof at);
}

// The first claim stays in the entry, and a list is taken only for the second. Together with
// drop_claims and remove_claim this keeps two rules: entry.more is kNone or names a list that is
// not empty, and entry.first is filled as long as the entry has a claim.
void KnownLocators::push_claim(Entry& entry, const Claim& claim) {
    if (entry.empty()) {
        entry.first = claim;
        return;
    }
    if (entry.more == kNone) {
        entry.more = take_unused(m_more, m_more_free);
    }
    m_more[entry.more].push_back(claim);
}

void KnownLocators::drop_claims(Entry& entry, std::uint32_t source) {
    if (entry.more != kNone) {
        std::vector<Claim>& more = m_more[entry.more];
        // The list is cleared of the source before its front moves up, or a claim being dropped
        // could land in entry.first.
        std::erase_if(more, [source](const Claim& claim) { return claim.source == source; });
        if (entry.first.source == source && !more.empty()) {
            entry.first = more.front();
            more.erase(more.begin());
        }
        if (more.empty()) {
            m_more_free.push_back(entry.more);
            entry.more = kNone;
        }
    }
    // Still true only when no other claim was there to move up; the entry is empty from here on.
    if (entry.first.source == source) {
        entry.first.source = kNone;
    }
}

bool KnownLocators::has_claim_of(const Entry& entry, std::uint32_t source) const {
    bool found = false;
    each_claim(entry, [&](const Claim& claim) { found = found || claim.source == source; });
    return found;
}

// The slot has to be found before set_callsign, which wipes the text that the view points to. It
// becomes kGone and not kEmpty, so searches for callsigns placed after it still get past.
void KnownLocators::free_entry(std::uint32_t index) {
    Entry& entry = m_entries[index];
    const std::string_view callsign = callsign_of(entry);
    m_slots[slot_of(callsign, std::hash<std::string_view>{}(callsign))].entry = kGone;
    set_callsign(entry, {});
    m_free.push_back(index);
}

// Adds (1) or takes out (-1) one claim's part in the totals: m_live_claims for a live source, qsos
// for a file. A pair is counted in `shared` of the file, whichever side the claim is on. The claim
// need not be in the entry yet, as it is compared only with claims of the other kind.
void KnownLocators::count_claim(const Entry& entry, const Claim& claim, int delta) {
    if (claim.own) {
        return;
    }
    // For example -1 becomes 4294967295, and 5 plus that wraps to 4.
    const auto step = static_cast<std::uint32_t>(delta); // unsigned sums wrap back when taken out
    Source& source = m_sources[claim.source];
    if (source.live) {
        m_live_claims += static_cast<std::size_t>(static_cast<std::ptrdiff_t>(delta));
    } else {
        source.qsos += step;
        if (m_live_claims == 0) {
            return; // no live claim to pair with
        }
    }
    // A pair is one claim of the live source and one of a file: the same callsign (the entry), the
    // same minute (a report gives no seconds), and the same band where both name one.
    each_claim(entry, [&](const Claim& other) {
        // Dividing by 100 drops the seconds: stamps of one day ending in 140307 and 140359 both
        // end in 1403 and pair. Band 0 stands for no band and pairs with whatever the other names.
        Source& other_source = m_sources[other.source];
        if (other.own || other_source.live == source.live || other.stamp / 100 != claim.stamp / 100 ||
            (other.band != claim.band && other.band != 0 && claim.band != 0)) {
            return;
        }
        (source.live ? other_source : source).shared += step;
    });
}

// Takes out the claims of a source and frees the entries left empty. The source keeps its id and
// name, ready to be filled again.
void KnownLocators::drop_source(std::uint32_t id) {
    Source& source = m_sources[id];
    for (const std::uint32_t index : source.entries) {
        Entry& entry = m_entries[index];
        // The pairs of a file are in its own totals, set to zero below. Those of a live source are
        // in the files' totals and have to be taken out one by one while the claims are still in
        // place.
        if (source.live) {
            each_claim(entry, [&](const Claim& claim) {
                if (claim.source == id) {
                    count_claim(entry, claim, -1);
                }
            });
        }
        drop_claims(entry, id);
        if (entry.empty()) {
            free_entry(index);
        }
    }
    source.entries.clear();
    source.qsos = 0;
    source.shared = 0;
}

void KnownLocators::reserve(std::size_t callsigns) {
    m_entries.reserve(callsigns);
    // The table only gets larger here; a request that fits changes nothing in it.
    if (callsigns * 2 > m_slots.size()) {
        grow(callsigns);
    }
}

void KnownLocators::replace_source(std::string_view name, std::vector<StationClaim> claims, bool live) {
    replace_claims(name, claims, live);
}

void KnownLocators::replace_source(std::string_view name, const std::vector<StationClaimView>& claims,
                                   bool live) {
    replace_claims(name, claims, live);
}

// The id is the place in m_sources and stays the same when the source is emptied. While it has
// claims, the `live` given here is ignored.
std::uint32_t KnownLocators::source_id(std::string_view name, bool live) {
    auto known = m_source_ids.find(name);
    if (known == m_source_ids.end()) {
        m_sources.push_back(Source{std::string(name), live, {}});
        known =
            m_source_ids.emplace(std::string(name), static_cast<std::uint32_t>(m_sources.size() - 1)).first;
    }
    Source& source = m_sources[known->second];
    if (source.entries.empty()) {
        source.live = live; // its claims are counted by its kind: it changes only when it has none
    }
    return known->second;
}

// Keeps at most six bytes of the locator. remove_claim builds the claim it looks for here too, so
// the same input gives fields that compare equal.
template <class Given>
KnownLocators::Claim KnownLocators::kept_claim(std::uint32_t source, const Given& claim) {
    Claim kept;
    kept.source = source;
    const std::string_view locator(claim.locator);
    std::memcpy(kept.locator, locator.data(), std::min<std::size_t>(locator.size(), 6));
    kept.own = claim.own;
    kept.band = band_id(claim.band);
    kept.stamp = stamp_number(claim.stamp);
    return kept;
}

void KnownLocators::add_claim(std::string_view name, const StationClaim& claim, bool live) {
    const std::uint32_t id = source_id(name, live);
    const std::uint32_t index = entry_for(claim.callsign, std::hash<std::string_view>{}(claim.callsign));
    // Asked before the push, which would make it true. An entry listed twice by one source would
    // be freed twice by drop_source.
    const bool listed = has_claim_of(m_entries[index], id);
    const Claim kept = kept_claim(id, claim);
    count_claim(m_entries[index], kept, 1);
    push_claim(m_entries[index], kept);
    if (!listed) {
        m_sources[id].entries.push_back(index);
    }
}

// Takes out one claim that agrees in each kept field; a second equal one stays. Gives false, with
// the claims untouched, when the source, the callsign or the claim is not found.
bool KnownLocators::remove_claim(std::string_view name, const StationClaim& claim) {
    const auto known = m_source_ids.find(name);
    const Entry* found = entry_of(claim.callsign);
    if (known == m_source_ids.end() || found == nullptr) {
        return false;
    }
    const std::uint32_t id = known->second;
    const auto index = static_cast<std::uint32_t>(found - m_entries.data());
    Entry& entry = m_entries[index];
    const Claim wanted = kept_claim(id, claim);
    const auto same = [&](const Claim& kept) {
        return kept.source == wanted.source && std::memcmp(kept.locator, wanted.locator, 6) == 0 &&
               kept.own == wanted.own && kept.band == wanted.band && kept.stamp == wanted.stamp;
    };
    std::vector<Claim>* more = entry.more == kNone ? nullptr : &m_more[entry.more];
    // Settled before count_claim, so a claim that was not there cannot lower the totals.
    if (!same(entry.first) &&
        (more == nullptr || std::find_if(more->begin(), more->end(), same) == more->end())) {
        return false;
    }
    count_claim(entry, wanted, -1);
    if (same(entry.first)) {
        // A list that exists is not empty, so front() is there to move up.
        if (more != nullptr) {
            entry.first = more->front();
            more->erase(more->begin());
        } else {
            entry.first.source = kNone;
        }
    } else {
        more->erase(std::find_if(more->begin(), more->end(), same));
    }
    if (more != nullptr && more->empty()) {
        m_more_free.push_back(entry.more);
        entry.more = kNone;
    }
    // The source gives up the entry only with its last claim in it. The gap is filled from the
    // end, so the list keeps no order.
    if (!has_claim_of(entry, id)) {
        std::vector<std::uint32_t>& listed = m_sources[id].entries;
        *std::find(listed.begin(), listed.end(), index) = listed.back();
        listed.pop_back();
    }
    if (entry.empty()) {
        free_entry(index);
    }
    return true;
}

// Takes out the old claims of the name and puts in the new ones. An unknown name with no claims
// makes no source; a known one given none stays behind empty.
template <class Claims>
void KnownLocators::replace_claims(std::string_view name, const Claims& claims, bool live) {
    const auto known = m_source_ids.find(name);
    if (known == m_source_ids.end() && claims.empty()) {
        return;
    }
    // Also empties the source's list, which is what lets source_id change its kind.
    if (known != m_source_ids.end()) {
        drop_source(known->second); // counted by its old kind on the way out
    }
    const std::uint32_t id = source_id(name, live);
    Source& source = m_sources[id];
    // Claims of a file are paired only when the index holds live ones: a build at start does
    // no more than count them.
    const bool pairing = live || m_live_claims != 0;
    source.entries.reserve(claims.size());
    if (++m_replaces == 0) {
        // Four thousand million replacements later the count starts again: no entry may then
        // look listed by an earlier one.
        for (Entry& entry : m_entries) {
            entry.listed = 0;
        }
        m_replaces = 1;
    }
    const std::uint32_t replace = m_replaces;
    // A large source is mostly callsigns met in random places of a large table: the slots of the
    // claims a few ahead, and then their entries, are asked for early, so their memory is on its way
    // when their turn comes.
    constexpr std::size_t kAhead = 16;
    // A ring of hashes, each computed once: at i = 3 place 3 gives the hash of claim 3 and then
    // takes that of claim 19, while place 11 holds that of claim 11, eight ahead.
    std::array<std::size_t, kAhead> hashes{};
    const auto hash_of = [&](std::size_t i) { return std::hash<std::string_view>{}(claims[i].callsign); };
    for (std::size_t i = 0; i < std::min(kAhead, claims.size()); ++i) {
        hashes[i] = hash_of(i);
    }
    for (std::size_t i = 0; i < claims.size(); ++i) {
        const auto& claim = claims[i];
        const std::size_t hash = hashes[i % kAhead];
        if (i + kAhead < claims.size()) {
            hashes[i % kAhead] = hash_of(i + kAhead); // whether or not the table exists yet
        }
        if (!m_slots.empty()) {
            const std::size_t mask = m_slots.size() - 1;
            if (i + kAhead < claims.size()) {
                __builtin_prefetch(&m_slots[hashes[i % kAhead] & mask]);
            }
            if (i + kAhead / 2 < claims.size()) {
                // Only the first slot of the probe is looked at, so the entry may belong to
                // another callsign. A wrong guess costs no more than the prefetch, since entry_for
                // does its own search.
                const Slot& near = m_slots[hashes[(i + kAhead / 2) % kAhead] & mask];
                if (near.entry < kGone) {
                    __builtin_prefetch(&m_entries[near.entry]);
                }
            }
        }
        const std::uint32_t index = entry_for(claim.callsign, hash);
        Entry& entry = m_entries[index];
        const Claim kept = kept_claim(id, claim);
        // The short way gives the same totals: without live claims count_claim would do no more
        // for a file than raise qsos.
        if (pairing) {
            count_claim(entry, kept, 1);
        } else if (!kept.own) {
            ++source.qsos;
        }
        push_claim(entry, kept);
        // The mark tells whether this replacement has listed the entry already, without the walk
        // through its claims that add_claim makes.
        if (entry.listed != replace) {
            entry.listed = replace;
            source.entries.push_back(index);
        }
    }
}

// In the order the names were first given. An emptied source still has its record, so it is left
// out here.
std::vector<std::string> KnownLocators::sources() const {
    std::vector<std::string> names;
    for (const auto& source : m_sources) {
        if (!source.entries.empty()) {
            names.push_back(source.name);
        }
    }
    return names;
}

// Writes the callsigns into m_sorted, one to a line, and clears the list of recent ones, which are
// now among them. A callsign deleted later stays in the text until the next call.
void KnownLocators::prepare_completion() {
    // Ordered by the first eight characters as one number, the rest compared only where those
    // eight are equal: most comparisons touch no entry, and a callsign of up to eight characters
    // is written back from its key.
    struct Key {
        std::uint64_t head = 0;
        std::uint32_t entry = 0;
        std::uint32_t size = 0;
    };
    std::vector<Key> calls;
    calls.reserve(size());
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].empty()) {
            continue;
        }
        const std::string_view callsign = callsign_of(m_entries[i]);
        Key key{0, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(callsign.size())};
        for (std::size_t c = 0; c < 8; ++c) {
            // The first character goes into the highest byte and missing ones are 0, so AB becomes
            // 0x4142000000000000 and sorts before ABC. Without the unsigned char a byte over 127
            // would be sign-extended and spoil the ones before it.
            key.head = key.head << 8 | (c < callsign.size() ? static_cast<unsigned char>(callsign[c]) : 0u);
        }
        calls.push_back(key);
        bytes += callsign.size() + 1;
    }
    std::sort(calls.begin(), calls.end(), [&](const Key& x, const Key& y) {
        if (x.head != y.head) {
            return x.head < y.head;
        }
        return callsign_of(m_entries[x.entry]) < callsign_of(m_entries[y.entry]);
    });
    m_sorted.clear();
    m_sorted.reserve(bytes);
    for (const auto& key : calls) {
        // A callsign of up to eight characters is its head: the entry is not looked up.
        if (key.size > 8) {
            m_sorted.append(callsign_of(m_entries[key.entry]));
        } else {
            char call[8];
            for (std::uint32_t c = 0; c < key.size; ++c) {
                // The reverse of the packing above: the shift is 56 for the first character, 48
                // for the second, and 0 for the eighth.
                call[c] = static_cast<char>(key.head >> (56 - 8 * c) & 0xFF);
            }
            m_sorted.append(call, key.size);
        }
        m_sorted.push_back('\n');
    }
    m_recent.clear();
    m_recent_text.clear();
    m_prepared = true;
}

// Gives at most `limit` callsigns: the typed one if it is known, then those starting with it, then
// those with it further inside, each group in alphabetical order. Fewer than three characters give
// nothing.
std::vector<std::string> KnownLocators::complete(std::string_view typed, std::size_t limit) const {
    const std::string key = callsign_key(typed);
    if (key.size() < 3 || limit == 0) {
        return {};
    }
    std::vector<std::string_view> starting;
    std::vector<std::string_view> inside;
    const auto offer = [&](std::string_view call) {
        // The prepared texts can still name a callsign that was deleted or that only copies give.
        // The typed one is left out because it is put in front below.
        if (call == key || !contains(call)) {
            return;
        }
        (call.starts_with(key) ? starting : inside).push_back(call);
    };
    if (!m_prepared) {
        for (const Entry& entry : m_entries) {
            if (!entry.empty() && callsign_of(entry).find(key) != std::string::npos) {
                offer(callsign_of(entry));
            }
        }
    } else {
        // In the sorted text the first hits are the first in alphabetical order, so the scan ends
        // once each group holds enough.
        each_line_containing(m_sorted, key, offer,
                             [&] { return starting.size() < limit || inside.size() < limit; });
        // These lines are in order of entry, so a later one may sort before the hits so far and
        // the scan cannot end early.
        each_line_containing(m_recent_text, key, offer, [] { return true; });
    }
    std::vector<std::string> result;
    if (contains(key)) {
        result.push_back(key);
    }
    for (auto* group : {&starting, &inside}) {
        std::sort(group->begin(), group->end());
        // A callsign deleted and entered again after the sorting stands in both texts.
        group->erase(std::unique(group->begin(), group->end()), group->end());
        for (const auto call : *group) {
            if (result.size() == limit) {
                return result;
            }
            result.emplace_back(call);
        }
    }
    return result;
}

// Each file becomes one source named by its path. A file that cannot be read, or gives no claims
// at all to the reader's mind, is put in `skipped` and the rest go on. A stop is noticed only
// between two files, and the index then holds the files read so far.
KnownLocatorBuild build_known_locators(const std::vector<std::filesystem::path>& files,
                                       std::stop_token stop) {
    KnownLocatorBuild build;
    for (const auto& file : files) {
        if (stop.stop_requested()) {
            build.stopped = true;
            break;
        }
        const ReadResult read = read_file(file, read_limits::edi_report);
        std::optional<std::vector<StationClaim>> claims;
        if (read.status.ok) {
            claims = read_station_claims(read.bytes);
        }
        if (!claims) {
            build.skipped.push_back(file);
            continue;
        }
        build.index.replace_source(file.string(), std::move(*claims));
    }
    return build;
}

// Lists the regular files directly in the folders, without going into subfolders.
std::vector<std::filesystem::path> known_locator_sources(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : folders) {
        std::error_code error;
        std::filesystem::directory_iterator entries(folder, error);
        // A folder that cannot be opened is passed over. If stepping on fails, the files found in
        // it so far are kept and the next folder follows.
        for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
            // Kept apart from `error`, so one entry whose kind cannot be told is left out without
            // ending the folder.
            std::error_code kind_error;
            if (entries->is_regular_file(kind_error)) {
                files.push_back(entries->path());
            }
        }
    }
    // A directory is listed in no promised order; sorted, the same files come out in the same
    // order each time.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace vardex
