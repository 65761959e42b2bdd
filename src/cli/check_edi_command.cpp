#include "cli/commands.hpp"

#include "core/edi/edi_check.hpp"
#include "core/text/text.hpp"
#include "texts/edi_finding_text.hpp"

#include <ostream>

namespace vardex::cli {

int run_check_edi(const CheckEdiOptions& options, std::ostream& out, std::ostream& err) {
    const auto bytes = read_input(options.file, read_limits::edi_report, "check-edi", err);
    if (!bytes) {
        return 1;
    }
    const std::vector<EdiFinding> findings = check_edi(*bytes);
    // What the report holds reaches the terminal escaped and cut: a key or a value may carry any
    // bytes, an escape sequence or megabytes of one line.
    for (EdiFinding finding : findings) {
        finding.field = escaped(finding.field);
        finding.value = escaped(finding.value);
        out << describe_finding(finding) << '\n';
    }
    const int written = finish_output(out, err, "check-edi");
    if (written != 0) {
        return written;
    }
    return findings.empty() ? 0 : 3;
}

} // namespace vardex::cli
