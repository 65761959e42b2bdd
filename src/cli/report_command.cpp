#include "cli/commands.hpp"

#include <ostream>

namespace vardex::cli {

int run_report(const Args&, std::ostream&, std::ostream& err) {
    err << "vardex-cli report: not available yet\n";
    return 1;
}

int run_dxcc_import(const Args&, std::ostream&, std::ostream& err) {
    err << "vardex-cli dxcc-import: not available yet\n";
    return 1;
}

} // namespace vardex::cli
