// The result file reader. What a read keeps (a whole file, or the 21 values of a file whose
// "End" is missing), saved and read again, gives the same values; a refused file (a control byte
// in a value among them) gives none.

#include "fuzz_check.hpp"

#include "core/results/result_sheet.hpp"
#include "core/text/file_io.hpp"

#include <string>

using vardex::ResultFileRead;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > vardex::read_limits::result_file) {
        return 0;
    }
    const ResultFileRead first = vardex::parse_result_file(vardex::fuzz::as_text(data, size));
    if (first.outcome == ResultFileRead::Outcome::bad_format ||
        first.outcome == ResultFileRead::Outcome::control_byte) {
        FUZZ_CHECK(first.sheet == vardex::ResultSheet{});
        return 0;
    }
    const std::string saved = vardex::compose_result_file(first.sheet);
    const ResultFileRead second = vardex::parse_result_file(saved);
    FUZZ_CHECK(second.outcome == ResultFileRead::Outcome::ok);
    FUZZ_CHECK(second.sheet == first.sheet);
    FUZZ_CHECK(vardex::compose_result_file(second.sheet) == saved);
    return 0;
}
