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

// One value line of the result file and the result field that holds it.
struct ResultFileField {
    std::string_view control;         // the field's object name ("tx_CQSOs")
    std::string_view key;             // the EDI key its label shows ("CQSOs")
    std::string ResultSheet::*member; // the value

    std::string& of(ResultSheet& sheet) const { return sheet.*member; }
    const std::string& of(const ResultSheet& sheet) const { return sheet.*member; }
};

// The result file's lines 2..22 in order: the one order that saving, loading and the result
// panel use.
inline constexpr std::array<ResultFileField, kResultValues> kResultFileFields{{
    {"tx_CQSOs", "CQSOs", &ResultSheet::tx_CQSOs},
    {"tx_CQSOMul", "CQSOMul", &ResultSheet::tx_CQSOMul},
    {"tx_CQSOP", "CQSOP", &ResultSheet::tx_CQSOP},
    {"tx_CWWLs", "CWWLs", &ResultSheet::tx_CWWLs},
    {"tx_CWWLBo", "CWWLBo", &ResultSheet::tx_CWWLBo},
    {"tx_CWWLMul", "CWWLMul", &ResultSheet::tx_CWWLMul},
    {"tx_CWWLB", "CWWLB", &ResultSheet::tx_CWWLB},
    {"tx_CExcs", "CExcs", &ResultSheet::tx_CExcs},
    {"tx_CExcsBo", "CExcsBo", &ResultSheet::tx_CExcsBo},
    {"tx_CExcsMul", "CExcsMul", &ResultSheet::tx_CExcsMul},
    {"tx_CExcB", "CExcB", &ResultSheet::tx_CExcB},
    {"tx_CDXCs", "CDXCs", &ResultSheet::tx_CDXCs},
    {"tx_CDXCBo", "CDXCBo", &ResultSheet::tx_CDXCBo},
    {"tx_CDXCMul", "CDXCMul", &ResultSheet::tx_CDXCMul},
    {"tx_CDXCB", "CDXCB", &ResultSheet::tx_CDXCB},
    {"tx_CToSc", "CToSc", &ResultSheet::tx_CToSc},
    {"tx_CODXC", "CODXC", &ResultSheet::tx_CODXC},
    {"tx_CODXWWL", "CODXWWL", &ResultSheet::tx_CODXWWL},
    {"tx_CODXDis", "CODXDis", &ResultSheet::tx_CODXDis},
    {"tx_QSORecords", "QSORecords", &ResultSheet::tx_QSORecords},
    {"tx_Remark", "Remark", &ResultSheet::tx_Remark},
}};

// `edi_erase_rutin`: the four multipliers "1", the remark empty, everything else "0".
ResultSheet edi_erase_values();

std::string compose_result_file(const ResultSheet& sheet);

struct ResultFileRead {
    enum class Outcome {
        ok,
        bad_format,    // first line not "EDI data:", or fewer than 23 lines ("Bad format!"); nothing read
        end_not_found, // line 23 not "End" ("End not found!"); the 21 values are read all the same
        control_byte,  // a value holding a control byte; nothing read
    };
    Outcome outcome = Outcome::ok;
    std::size_t bad_line = 0; // 1-based, for control_byte
    ResultSheet sheet;        // filled for ok and end_not_found
};

ResultFileRead parse_result_file(std::string_view bytes);

} // namespace vardex
