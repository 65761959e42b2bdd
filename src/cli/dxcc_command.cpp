/*
 * Looks up callsigns in the DXCC list and prints a tab-separated line for each. A missing or
 * unreadable list ends the command with 1 before anything is printed to out.
 */
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"

#include "core/dxcc/dxcc.hpp"
#include "core/text/cp1250.hpp"
#include "core/text/text.hpp"

#include <ostream>

namespace vardex::cli {

int run_dxcc(const DxccOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<std::string> calls;
    // The arguments are UTF-8; the lookup and shown work on Windows-1250.
    for (const auto& call : options.calls) {
        calls.push_back(utf8_to_cp1250(call));
    }
    const DxccListChoice choice = load_dxcc_list(options.dxcc);
    if (choice.status == DxccListChoice::Status::none) {
        err << say(QT_TRANSLATE_NOOP("Cli", "nincs DXCC lista: adjon meg egyet a --dxcc kapcsolóval"))
            << "\n";
        return 1;
    }
    if (choice.status == DxccListChoice::Status::unreadable) {
        err << "vardex-cli dxcc: " << shown(choice.message) << "\n";
        return 1;
    }
    const DxccLookup lookup(edi_dxcc_lista_toltes(choice.table));
    for (const auto& call : calls) {
        out << shown(call) << '\t' << shown(lookup.dxcc_kereses(call));
        // Beside the code and prefix: the entity's name and continent, for people.
        if (const auto line = lookup.line_of(call)) {
            // The index comes from a lookup built from choice.table, so the entry must be taken
            // from that same table.
            const DxccEntry& entry = choice.table[*line];
            out << '\t' << shown(entry.name, kShownValueLimit) << '\t' << shown(trim_blanks(entry.tag));
        }
        // A callsign without an entry still gets its line, with no name and continent columns.
        out << '\n';
    }
    return finish_output(out, err, "dxcc");
}

} // namespace vardex::cli
