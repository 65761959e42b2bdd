#pragma once

// Conversion of the standard country file (cty.csv) into a DXCC list file.

#include <cstddef>
#include <string>
#include <string_view>

namespace vardex {

struct CountryImport {
    enum class Status {
        ok,
        no_records,      // not one usable line: not a country file
        bad_coordinates, // a latitude outside -90..90 or a longitude outside -180..180, or no number
    };
    Status status = Status::ok;
    std::size_t bad_line = 0;      // 1-based, for bad_coordinates
    std::string bytes;             // the DXCC list file (Windows-1250, CR LF after each record)
    std::size_t entities = 0;      // country-file lines used
    std::size_t records = 0;       // prefix records written
    std::size_t skipped_lines = 0; // non-empty lines that are not a country record
};

// Each country-file line (primary prefix, name, entity number, continent, CQ zone, ITU zone,
// latitude, longitude west-positive, UTC offset, prefix list ending in ";") gives one record per
// prefix of its list: the entity number as the three-digit code, the prefix, the name, the
// continent as the tag, and in the three info fields the ITU zone ("ITU 28"), the position
// ("41.90N 12.43E") and the CQ zone ("CQ 15"). Exact-call entries ("=...") are left out; the
// zone, position and continent marks of a prefix ((cq) [itu] <lat/lon> {cont} ~utc~) are taken
// off and their values used for that prefix's record. Records are sorted by prefix in ascending
// byte order, so that the longest matching prefix stands last and wins the lookup.
CountryImport import_country_file(std::string_view country_bytes);

} // namespace vardex
