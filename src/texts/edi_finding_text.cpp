/*
 * Builds the line of text for one finding, leaving out an empty field or value.
 */
#include "texts/edi_finding_text.hpp"

namespace vardex {

std::string_view finding_reason(EdiFindingCode code) {
    // The code serves as the row number, which holds because kinds_in_code_order() is checked at
    // compile time.
    return kEdiFindingKinds[static_cast<std::size_t>(code)].reason;
}

std::string describe_finding(const EdiFinding& finding) {
    std::string text = "line " + std::to_string(finding.line) + ": ";
    if (!finding.field.empty()) {
        text += finding.field;
        text += ": ";
    }
    text += finding_reason(finding.code);
    const bool names_the_key =
        finding.code == EdiFindingCode::unknown_key || finding.code == EdiFindingCode::repeated_key;
    if (!finding.value.empty() && !names_the_key) {
        text += ": ";
        text += finding.value;
    }
    return text;
}

} // namespace vardex
