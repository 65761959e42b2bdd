// The DXCC list reader, the lookup list built from its table and the prefix lookup. The indexed
// lookup must answer every callsign exactly as the backwards scan of the lookup list does.

#include "fuzz_check.hpp"

#include "core/dxcc/dxcc.hpp"
#include "core/text/text.hpp"

#include "core/text/file_io.hpp"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > vardex::read_limits::dxcc_list) {
        return 0;
    }
    const std::string_view input = vardex::fuzz::as_text(data, size);
    const vardex::DxccParse parse = vardex::parse_dxcc_list(input);
    // A list the loader takes gives at least one prefix to look up.
    if (!vardex::dxcc_list_problem(parse)) {
        FUZZ_CHECK(!vardex::edi_dxcc_lista_toltes(parse.table).empty());
    }

    int beeps = 0;
    for (const auto& entry : parse.table) {
        FUZZ_CHECK(entry.code.size() == 3);
        FUZZ_CHECK(entry.prefix.size() == 7);
        FUZZ_CHECK(entry.prefix_length.size() == 1);
        FUZZ_CHECK(entry.tag.size() == 2);
        beeps += entry.code == "300" ? 1 : 0;
    }
    // A field "300 " is fitted to "300" as well, so the fitted code can only over-count.
    FUZZ_CHECK(parse.beeps <= beeps);

    const std::vector<std::string> lines = vardex::edi_dxcc_lista_toltes(parse.table);
    FUZZ_CHECK(lines.size() <= parse.table.size());
    const vardex::DxccLookup lookup(lines);

    std::vector<std::string> callsigns;
    for (std::string_view part : vardex::fuzz::split(input, '\n')) {
        callsigns.emplace_back(part);
        callsigns.emplace_back(vardex::trim_blanks(part));
    }
    for (const auto& line : lines) {
        const std::string prefix(vardex::trim_blanks(vardex::columns(line, 9, 7)));
        callsigns.push_back(prefix);
        callsigns.push_back(prefix + "1ABC");
        if (!prefix.empty()) {
            callsigns.push_back(prefix.substr(0, prefix.size() - 1));
        }
    }
    if (callsigns.size() > 256) {
        callsigns.resize(256);
    }
    for (const auto& callsign : callsigns) {
        const std::string answer = lookup.dxcc_kereses(callsign);
        FUZZ_CHECK(answer == vardex::dxcc_kereses_scan(lines, callsign));
        FUZZ_CHECK(answer == "000" || answer.size() <= 12);
    }
    return 0;
}
