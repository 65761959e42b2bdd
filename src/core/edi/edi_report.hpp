#pragma once

// The EDI contest report ("[REG1TEST;1]").

#include <string>
#include <vector>

#include "core/datasheet/header_file.hpp"
#include "core/results/result_sheet.hpp"

namespace vardex {

// `edi_riport_osszeallitas`: the report text, every line ending in CR LF.
std::string edi_riport_osszeallitas(const DataSheet& sheet, const ResultSheet& results,
                                    const std::vector<std::string>& qso_lista);

} // namespace vardex
