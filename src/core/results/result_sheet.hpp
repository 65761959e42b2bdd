#pragma once

// The claimed-result fields and the result file: "EDI data:", 21 values, "End".

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vardex {

struct ResultSheet {
    std::string tx_CQSOs, tx_CQSOMul, tx_CQSOP, tx_CWWLs, tx_CWWLBo, tx_CWWLMul, tx_CWWLB, tx_CExcs,
        tx_CExcsBo, tx_CExcsMul, tx_CExcB, tx_CDXCs, tx_CDXCBo, tx_CDXCMul, tx_CDXCB, tx_CToSc, tx_CODXC,
        tx_CODXWWL, tx_CODXDis, tx_QSORecords, tx_Remark;

    bool operator==(const ResultSheet&) const = default;
};

inline constexpr std::size_t kResultValues = 21;

// The 21 fields in file order (lines 2..22).
std::array<std::string*, kResultValues> result_file_order(ResultSheet& sheet);
std::array<const std::string*, kResultValues> result_file_order(const ResultSheet& sheet);

// `edi_erase_rutin`: the four multipliers "1", the remark empty, everything else "0".
ResultSheet edi_erase_values();

std::string compose_result_file(const ResultSheet& sheet);

struct ResultFileRead {
    enum class Outcome {
        ok,
        bad_format,    // first line not "EDI data:", or fewer than 23 lines ("Bad format!"); nothing read
        end_not_found, // line 23 not "End" ("End not found!"); the 21 values are read all the same
    };
    Outcome outcome = Outcome::ok;
    ResultSheet sheet; // filled for ok and end_not_found
};

ResultFileRead parse_result_file(std::string_view bytes);

} // namespace vardex
