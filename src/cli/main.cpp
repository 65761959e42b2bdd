#include "cli/commands.hpp"
#include "texts/language.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <string_view>

namespace {

namespace cli = vardex::cli;

// The usage line of each command, printed after an error of usage.
constexpr std::string_view kUsage =
    "usage: vardex-cli qrb [--multiplier M] OWN RECEIVED\n"
    "       vardex-cli qrb --batch            (lines OWN<TAB>RECEIVED[<TAB>M] on standard input)\n"
    "       vardex-cli report --log FILE [--header FILE] [--results FILE] [--dxcc FILE] [--output FILE] "
    "[--ascii]\n"
    "       vardex-cli check-edi FILE\n"
    "       vardex-cli adif --log FILE [--header FILE] [--output FILE] [--created \"YYYYMMDD HHMMSS\"]\n"
    "       vardex-cli adif-import --log FILE [--multiplier M] ADIF...\n"
    "       vardex-cli dxcc [--dxcc FILE] CALL...\n"
    "       vardex-cli dxcc-import COUNTRY_FILE [--output FILE]\n";

struct Usage {
    std::string_view command;
    std::string_view line;
};
constexpr Usage kCommandUsage[] = {
    {"qrb", "usage: vardex-cli qrb [--multiplier M] OWN RECEIVED | vardex-cli qrb --batch\n"},
    {"report",
     "usage: vardex-cli report --log FILE [--header FILE] [--results FILE] [--dxcc FILE] [--output FILE] "
     "[--ascii]\n"},
    {"check-edi", "usage: vardex-cli check-edi FILE\n"},
    {"adif",
     "usage: vardex-cli adif --log FILE [--header FILE] [--output FILE] [--created \"YYYYMMDD HHMMSS\"]\n"},
    {"adif-import", "usage: vardex-cli adif-import --log FILE [--multiplier M] ADIF...\n"},
    {"dxcc", "usage: vardex-cli dxcc [--dxcc FILE] CALL...\n"},
    {"dxcc-import", "usage: vardex-cli dxcc-import COUNTRY_FILE [--output FILE]\n"},
};

std::string_view usage_of(std::string_view command) {
    for (const auto& usage : kCommandUsage) {
        if (usage.command == command) {
            return usage.line;
        }
    }
    return kUsage;
}

// A file name given to an option must not be empty.
const CLI::Validator
    kNonEmpty([](std::string& value) { return value.empty() ? std::string("an empty name") : std::string(); },
              "", "non-empty");

// "yyyymmdd hhmmss"
const CLI::Validator kTimestamp(
    [](std::string& value) {
        bool ok = value.size() == 15 && value[8] == ' ';
        for (std::size_t i = 0; ok && i < value.size(); ++i) {
            ok = i == 8 || (value[i] >= '0' && value[i] <= '9');
        }
        return ok ? std::string() : std::string("not YYYYMMDD HHMMSS: ") + value;
    },
    "", "timestamp");

// Binds an optional string option: it holds a value only when given.
CLI::Option* optional_file(CLI::App& app, const std::string& name, std::optional<std::string>& target,
                           const std::string& help) {
    return app
        .add_option_function<std::string>(
            name, [&target](const std::string& value) { target = value; }, help)
        ->check(kNonEmpty)
        ->type_name("FILE");
}

} // namespace

int main(int argc, char** argv) {
    cli::use_binary_standard_streams();
    // The messages for people follow the locale, as other command-line tools do.
    vardex::set_message_language(vardex::language_for_locale(vardex::locale_of_environment()));
    CLI::App app("Vardex contest logger, headless: distances, EDI reports and their check, ADIF, DXCC",
                 "vardex-cli");
    app.set_version_flag("--version", std::string(VARDEX_VERSION));
    app.require_subcommand(1);
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::Throw);

    cli::QrbOptions qrb;
    CLI::App* qrb_app = app.add_subcommand("qrb", "Distance, points and bearing between two locators");
    qrb_app->add_flag("--batch", qrb.batch, "Read lines OWN<TAB>RECEIVED[<TAB>M] from standard input");
    optional_file(*qrb_app, "--multiplier", qrb.multiplier, "Points multiplier 1-9 (default 1)")
        ->type_name("M");
    qrb_app->add_option("locators", qrb.locators, "OWN RECEIVED: the two locators");

    cli::ReportOptions report;
    CLI::App* report_app = app.add_subcommand("report", "Write the EDI report of a log file");
    report_app->add_option("--log", report.log, "The log file")
        ->required()
        ->check(kNonEmpty)
        ->type_name("FILE");
    optional_file(*report_app, "--header", report.header, "The header file (data sheet)");
    optional_file(*report_app, "--results", report.results, "The result file");
    optional_file(*report_app, "--dxcc", report.dxcc,
                  "The DXCC list (default: the user's, else the bundled one)");
    optional_file(*report_app, "--output", report.output, "Write to this file instead of standard output");
    report_app->add_flag("--ascii", report.ascii,
                         "Write the report in 7-bit ASCII (accented letters unmarked)");

    cli::CheckEdiOptions check;
    CLI::App* check_app = app.add_subcommand(
        "check-edi", "Check an EDI report: findings one per line; exit 0 none, 3 findings, 1 unreadable");
    check_app->add_option("FILE", check.file, "The EDI report")
        ->required()
        ->check(kNonEmpty)
        ->type_name("FILE");

    cli::AdifOptions adif;
    CLI::App* adif_app = app.add_subcommand("adif", "Write the ADIF 3.1 export of a log file");
    adif_app->add_option("--log", adif.log, "The log file")->required()->check(kNonEmpty)->type_name("FILE");
    optional_file(*adif_app, "--header", adif.header,
                  "The header file: callsign, locator, band and contest name");
    optional_file(*adif_app, "--output", adif.output, "Write to this file instead of standard output");
    adif_app
        ->add_option_function<std::string>(
            "--created", [&adif](const std::string& value) { adif.created = value; },
            "CREATED_TIMESTAMP in UTC (default: now)")
        ->check(kTimestamp)
        ->type_name("\"YYYYMMDD HHMMSS\"");

    cli::AdifImportOptions adif_import;
    CLI::App* adif_import_app =
        app.add_subcommand("adif-import", "Add the QSOs of ADIF files to a log file, keeping repeats out");
    adif_import_app->add_option("--log", adif_import.log, "The log file, written back")
        ->required()
        ->check(kNonEmpty)
        ->type_name("FILE");
    optional_file(*adif_import_app, "--multiplier", adif_import.multiplier,
                  "Points multiplier 1-9 (default 1)")
        ->type_name("M");
    adif_import_app->add_option("ADIF", adif_import.adif_files, "ADIF files")->required()->check(kNonEmpty);

    cli::DxccOptions dxcc;
    CLI::App* dxcc_app = app.add_subcommand("dxcc", "Look up the DXCC entry of each callsign");
    dxcc_app->add_option("--dxcc", dxcc.dxcc, "The DXCC list (default: the user's, else the bundled one)")
        ->check(kNonEmpty)
        ->type_name("FILE");
    dxcc_app->add_option("CALL", dxcc.calls, "Callsigns")->required();

    cli::DxccImportOptions import;
    CLI::App* import_app =
        app.add_subcommand("dxcc-import", "Write a DXCC list from the country file cty.csv");
    import_app->add_option("COUNTRY_FILE", import.country_file, "The country file")
        ->required()
        ->check(kNonEmpty)
        ->type_name("FILE");
    optional_file(*import_app, "--output", import.output, "Write to this file instead of standard output");

    if (argc == 2 && std::string_view(argv[1]) == "help") {
        std::cout << app.help();
        return 0;
    }
    const auto named = [&](const CLI::App* command) { return argc >= 2 && command->get_name() == argv[1]; };
    if (argc >= 2 && argv[1][0] != '-' && app.get_subcommands(named).empty()) {
        std::cerr << "vardex-cli: " << argv[1] << " is not a command\n" << kUsage;
        return 1;
    }
    try {
        app.parse(argc, argv);
        if (qrb_app->parsed()) {
            const bool pair = qrb.locators.size() == 2 && !qrb.batch;
            const bool batch = qrb.batch && qrb.locators.empty() && !qrb.multiplier;
            if (!pair && !batch) {
                throw CLI::ValidationError("give two locators, or --batch alone");
            }
        }
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, std::cout, std::cerr);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, std::cout, std::cerr);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e, std::cout, std::cerr);
    } catch (const CLI::ParseError& e) {
        const auto chosen = app.get_subcommands();
        const std::string command = chosen.empty() ? std::string() : chosen.front()->get_name();
        std::cerr << "vardex-cli" << (command.empty() ? "" : " ") << command << ": " << e.what() << "\n"
                  << usage_of(command) << "Run with --help for more information.\n";
        return 1;
    }

    if (qrb_app->parsed()) {
        return cli::run_qrb(qrb, std::cin, std::cout, std::cerr);
    }
    if (report_app->parsed()) {
        return cli::run_report(report, std::cout, std::cerr);
    }
    if (check_app->parsed()) {
        return cli::run_check_edi(check, std::cout, std::cerr);
    }
    if (adif_app->parsed()) {
        return cli::run_adif(adif, std::cout, std::cerr);
    }
    if (adif_import_app->parsed()) {
        return cli::run_adif_import(adif_import, std::cout, std::cerr);
    }
    if (dxcc_app->parsed()) {
        return cli::run_dxcc(dxcc, std::cout, std::cerr);
    }
    return cli::run_dxcc_import(import, std::cout, std::cerr);
}
