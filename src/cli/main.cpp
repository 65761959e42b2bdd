#include "cli/commands.hpp"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: vardex-cli qrb [--multiplier M] OWN RECEIVED\n"
    "       vardex-cli qrb --batch            (lines OWN<TAB>RECEIVED[<TAB>M] on standard input)\n"
    "       vardex-cli report --log FILE [--header FILE] [--results FILE] [--dxcc FILE] [--output FILE]\n"
    "       vardex-cli dxcc [--dxcc FILE] CALL...\n"
    "       vardex-cli dxcc-import COUNTRY_FILE [--output FILE]\n";

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << kUsage;
        return 1;
    }
    const std::string_view command = argv[1];
    const vardex::cli::Args args(argv + 2, argv + argc);
    if (command == "qrb") {
        return vardex::cli::run_qrb(args, std::cin, std::cout, std::cerr);
    }
    if (command == "dxcc") {
        return vardex::cli::run_dxcc(args, std::cout, std::cerr);
    }
    if (command == "report") {
        return vardex::cli::run_report(args, std::cout, std::cerr);
    }
    if (command == "dxcc-import") {
        return vardex::cli::run_dxcc_import(args, std::cout, std::cerr);
    }
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return 0;
    }
    std::cerr << kUsage;
    return 1;
}
