#include "cli/commands.hpp"

#include "core/dxcc/dxcc.hpp"
#include "core/text/cp1250.hpp"

#include <ostream>

namespace vardex::cli {

int run_dxcc(const Args& args, std::ostream& out, std::ostream& err) {
    const std::string_view usage = "usage: vardex-cli dxcc [--dxcc FILE] CALL...\n";
    std::string list;
    std::vector<std::string> calls;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dxcc") {
            if (i + 1 >= args.size()) {
                err << usage;
                return 1;
            }
            list = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            err << usage;
            return 1;
        } else {
            calls.push_back(utf8_to_cp1250(args[i]));
        }
    }
    if (calls.empty()) {
        err << usage;
        return 1;
    }
    const DxccListChoice choice = load_dxcc_list(list);
    if (choice.status == DxccListChoice::Status::none) {
        err << "no DXCC list: give one with --dxcc\n";
        return 1;
    }
    if (choice.status == DxccListChoice::Status::unreadable) {
        err << "vardex-cli dxcc: " << cp1250_to_utf8(choice.message) << "\n";
        return 1;
    }
    const DxccLookup lookup(edi_dxcc_lista_toltes(choice.table));
    for (const auto& call : calls) {
        out << cp1250_to_utf8(call) << '\t' << cp1250_to_utf8(lookup.dxcc_kereses(call)) << '\n';
    }
    return finish_output(out, err, "dxcc");
}

} // namespace vardex::cli
