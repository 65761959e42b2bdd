// What other loggers' files say about the stations in them, and the copy of it the known-station
// cache keeps. Every claim read is well formed (a callsign upper-cased without blanks around it, a
// valid six-character locator, a whole stamp) and comes back unchanged from its cached copy; bytes
// the cache's decoder accepts are exactly what encoding the decoded claims writes, so a damaged copy
// is refused rather than half read. The index built from the claims finds every callsign, offers
// it first when it is typed whole, answers alike before and after its completion sort, and is empty
// again once its one source is removed.

#include "fuzz_check.hpp"

#include "core/aids/known_locators.hpp"
#include "core/aids/station_claims.hpp"
#include "core/geo/locator.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <string>
#include <vector>

namespace {

std::string encode_views(const std::vector<vardex::StationClaimView>& views) {
    std::vector<vardex::StationClaim> claims;
    for (const auto& view : views) {
        claims.push_back(vardex::StationClaim{std::string(view.callsign), std::string(view.locator),
                                              std::string(view.stamp), std::string(view.band), view.own});
    }
    return vardex::encode_claims(claims);
}

void check_index(const std::vector<vardex::StationClaim>& claims) {
    vardex::KnownLocators index;
    index.replace_source("file", claims);
    std::vector<std::vector<std::string>> before;
    for (const auto& claim : claims) {
        FUZZ_CHECK(index.find(claim.callsign).has_value());
        before.push_back(index.complete(claim.callsign));
        if (claim.callsign.size() >= 3) {
            FUZZ_CHECK(!before.back().empty() && before.back().front() == claim.callsign);
        }
    }
    index.prepare_completion();
    for (std::size_t i = 0; i < claims.size(); ++i) {
        FUZZ_CHECK(index.complete(claims[i].callsign) == before[i]);
    }
    index.remove_source("file");
    FUZZ_CHECK(index.size() == 0);
    for (const auto& claim : claims) {
        FUZZ_CHECK(!index.find(claim.callsign).has_value());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > vardex::read_limits::edi_report) {
        return 0;
    }
    const std::string_view bytes = vardex::fuzz::as_text(data, size);

    // The same bytes as a damaged or foreign cache entry.
    std::vector<vardex::StationClaimView> views;
    if (vardex::decode_claim_views(bytes, views)) {
        FUZZ_CHECK(encode_views(views) == bytes);
    } else {
        FUZZ_CHECK(views.empty() && !vardex::decode_claims(bytes).has_value());
    }

    const auto claims = vardex::read_station_claims(bytes);
    if (!claims) {
        return 0;
    }
    for (const auto& claim : *claims) {
        FUZZ_CHECK(!claim.callsign.empty());
        FUZZ_CHECK(claim.callsign == vardex::to_upper(vardex::trim_blanks(claim.callsign)));
        FUZZ_CHECK(claim.locator.size() == 6 && vardex::is_locator(claim.locator));
        FUZZ_CHECK(claim.stamp.size() == 19 && claim.stamp[4] == '-' && claim.stamp[10] == '/');
    }
    const auto cached = vardex::decode_claims(vardex::encode_claims(*claims));
    FUZZ_CHECK(cached.has_value() && *cached == *claims);
    check_index(*claims);
    return 0;
}
