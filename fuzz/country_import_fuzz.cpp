// The country-file import. Its output must read back through the DXCC list reader as exactly
// the records it reports, every record must reach the lookup list, and looking up a prefix
// must find a record of that very prefix (the longest match stands last).

#include "fuzz_check.hpp"

#include "core/dxcc/country_import.hpp"
#include "core/dxcc/dxcc.hpp"
#include "core/text/text.hpp"

#include "core/text/file_io.hpp"

#include <string>

using vardex::CountryImport;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > vardex::read_limits::country_file) {
        return 0;
    }
    const CountryImport imported = vardex::import_country_file(vardex::fuzz::as_text(data, size));
    if (imported.status != CountryImport::Status::ok) {
        FUZZ_CHECK(imported.records == 0 && imported.bytes.empty());
        return 0;
    }
    FUZZ_CHECK(imported.records > 0 && imported.entities > 0);

    const vardex::DxccParse list = vardex::parse_dxcc_list(imported.bytes);
    FUZZ_CHECK(list.table.size() == imported.records);
    const std::vector<std::string> lines = vardex::edi_dxcc_lista_toltes(list.table);
    FUZZ_CHECK(lines.size() == list.table.size());

    const vardex::DxccLookup lookup(lines);
    std::size_t checked = 0;
    for (const auto& entry : list.table) {
        const std::string prefix(vardex::trim_blanks(entry.prefix));
        FUZZ_CHECK(!prefix.empty());
        if (++checked > 64) {
            break;
        }
        for (const std::string& callsign : {prefix, prefix + "/P"}) {
            FUZZ_CHECK(lookup.dxcc_kereses(callsign) == vardex::dxcc_kereses_scan(lines, callsign));
        }
        FUZZ_CHECK(vardex::trim_blanks(vardex::columns(lookup.dxcc_kereses(prefix), 6, 7)) == prefix);
    }
    return 0;
}
