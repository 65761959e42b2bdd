// The header file reader. A successful read, saved and read again, gives the same data sheet,
// and a refused file (a control byte in a value among them) leaves every field empty.

#include "fuzz_check.hpp"

#include "core/datasheet/header_file.hpp"
#include "core/text/file_io.hpp"

#include <string>

using vardex::HeaderFileRead;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > vardex::read_limits::header_file) {
        return 0;
    }
    const HeaderFileRead first = vardex::parse_header_file(vardex::fuzz::as_text(data, size));
    if (first.outcome != HeaderFileRead::Outcome::ok) {
        FUZZ_CHECK((first.outcome == HeaderFileRead::Outcome::control_byte) == (first.bad_line > 0));
        FUZZ_CHECK(first.sheet == vardex::DataSheet{});
        return 0;
    }
    const std::string saved = vardex::compose_header_file(first.sheet);
    const HeaderFileRead second = vardex::parse_header_file(saved);
    FUZZ_CHECK(second.outcome == HeaderFileRead::Outcome::ok);
    FUZZ_CHECK(second.sheet == first.sheet);
    FUZZ_CHECK(vardex::compose_header_file(second.sheet) == saved);
    return 0;
}
