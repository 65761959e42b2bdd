#include "cli/commands.hpp"

#include "core/edi/edi_check.hpp"
#include "core/text/cp1250.hpp"

#include <ostream>

namespace vardex::cli {

int run_check_edi(const CheckEdiOptions& options, std::ostream& out, std::ostream& err) {
    const auto bytes = read_input(options.file, "check-edi", err);
    if (!bytes) {
        return 1;
    }
    const std::vector<EdiFinding> findings = check_edi(*bytes);
    for (const auto& finding : findings) {
        out << cp1250_to_utf8(describe_finding(finding)) << '\n';
    }
    const int written = finish_output(out, err, "check-edi");
    if (written != 0) {
        return written;
    }
    return findings.empty() ? 0 : 3;
}

} // namespace vardex::cli
