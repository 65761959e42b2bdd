/*
 * Describes the command line to CLI11, parses it and passes the filled options to one subcommand,
 * whose result becomes the exit code. Streams and message language are set first, because the help
 * texts are translated while the parser is built. Usage errors go to standard error with the usage
 * lines of the chosen command, or of all of them when none was chosen, and end with 1. Help and
 * version go to standard output.
 */
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"
#include "texts/language.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

namespace cli = vardex::cli;

// The usage of each command, printed after an error of usage; the first line of each stands in
// the list of all of them.
struct Usage {
    // Must match the name given to add_subcommand, since usage_of is called with that name.
    // Several rows may share one, as for qrb.
    std::string_view command;
    std::string_view line;
};
constexpr Usage kCommandUsage[] = {
    {"qrb", "vardex-cli qrb [--multiplier M] OWN RECEIVED"},
    {"qrb", "vardex-cli qrb --batch"},
    {"report",
     "vardex-cli report --log FILE [--header FILE] [--results FILE] [--dxcc FILE] [--output FILE] [--ascii]"},
    {"check-edi", "vardex-cli check-edi FILE"},
    {"adif", "vardex-cli adif --log FILE [--header FILE] [--output FILE] [--created \"YYYYMMDD HHMMSS\"]"},
    {"adif-import", "vardex-cli adif-import --log FILE [--multiplier M] ADIF..."},
    {"dxcc", "vardex-cli dxcc [--dxcc FILE] CALL..."},
    {"dxcc-import", "vardex-cli dxcc-import COUNTRY_FILE [--output FILE]"},
};

// Characters, not bytes, of a UTF-8 text: the width it takes on a terminal.
std::size_t width_of(std::string_view text) {
    std::size_t width = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "használat: " is 12
        // bytes but 11 characters.
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return width;
}

// "usage: ..." of one command, or of all of them when `command` is none, the lines after the
// first under it.
std::string usage_of(std::string_view command) {
    const std::string label = cli::say(QT_TRANSLATE_NOOP("Cli", "használat:")) + " ";
    // An empty or unknown name matches no row, and then the filter below lets all rows through.
    const bool known = std::any_of(std::begin(kCommandUsage), std::end(kCommandUsage),
                                   [command](const Usage& usage) { return usage.command == command; });
    std::string out;
    for (const Usage& usage : kCommandUsage) {
        if (known && usage.command != command) {
            continue;
        }
        // Later lines are padded to the width of the label, so with an 11-character label they
        // start with 11 spaces.
        out += out.empty() ? label : std::string(width_of(label), ' ');
        out += usage.line;
        // The note is translated at run time, so it cannot stand in the constexpr table. This
        // compares the whole text: whoever changes that row must change it here too, or the note
        // vanishes.
        if (usage.line == "vardex-cli qrb --batch") {
            out += " ";
            out +=
                cli::say(QT_TRANSLATE_NOOP("Cli", "(OWN<TAB>RECEIVED[<TAB>M] sorok a szabványos bemeneten)"));
        }
        out += "\n";
    }
    return out;
}

// A file name given to an option must not be empty.
const CLI::Validator kNonEmpty(
    [](std::string& value) {
        // For CLI11 an empty result means accepted and other text is the error. The text is
        // fetched when the check runs, not when this global is built, so it follows the language
        // set in main.
        return value.empty() ? cli::say(QT_TRANSLATE_NOOP("Cli", "üres név")) : std::string();
    },
    "", "non-empty");

// "yyyymmdd hhmmss"
const CLI::Validator kTimestamp(
    [](std::string& value) {
        // The size is tested first, which keeps value[8] in range and the loop from starting on a
        // wrong length. "20260502 140000" passes; "2026-05-02 1400" is also 15 bytes but has a '0'
        // where the space must be. Only the form is checked: digits around one space.
        bool ok = value.size() == 15 && value[8] == ' ';
        for (std::size_t i = 0; ok && i < value.size(); ++i) {
            ok = i == 8 || (value[i] >= '0' && value[i] <= '9');
        }
        return ok ? std::string() : cli::say(QT_TRANSLATE_NOOP("Cli", "nem YYYYMMDD HHMMSS: %1"), {value});
    },
    "", "timestamp");

// Binds an optional string option: it holds a value only when given.
CLI::Option* optional_file(CLI::App& app, const std::string& name, std::optional<std::string>& target,
                           const std::string& help) {
    // The callback holds a reference to target, so target must outlive the parse. Callers may
    // replace the FILE label, as the --multiplier options do with M.
    return app
        .add_option_function<std::string>(
            name, [&target](const std::string& value) { target = value; }, help)
        ->check(kNonEmpty)
        ->type_name("FILE");
}

// The headings of the help in the language of the messages; the subcommands take them over.
void label_help(CLI::App& app) {
    const auto formatter = app.get_formatter();
    formatter->label("Usage", cli::say(QT_TRANSLATE_NOOP("Cli", "Használat")));
    formatter->label("OPTIONS", cli::say(QT_TRANSLATE_NOOP("Cli", "KAPCSOLÓK")));
    formatter->label("SUBCOMMAND", cli::say(QT_TRANSLATE_NOOP("Cli", "PARANCS")));
    formatter->label("SUBCOMMANDS", cli::say(QT_TRANSLATE_NOOP("Cli", "PARANCSOK")));
    formatter->label("Positionals", cli::say(QT_TRANSLATE_NOOP("Cli", "Argumentumok")));
    formatter->label("REQUIRED", cli::say(QT_TRANSLATE_NOOP("Cli", "KÖTELEZŐ")));
    const std::string options = cli::say(QT_TRANSLATE_NOOP("Cli", "Kapcsolók"));
    // option_defaults works only on options added afterwards, so the help flag, which exists
    // already, is moved by hand.
    app.option_defaults()->group(options);
    app.get_help_ptr()->group(options);
}

} // namespace

int main(int argc, char** argv) {
    cli::use_binary_standard_streams();
    // The messages for people follow the locale, as other command-line tools do.
    vardex::set_message_language(vardex::language_for_locale(vardex::locale_of_environment()));
    CLI::App app(
        cli::say(QT_TRANSLATE_NOOP(
            "Cli",
            "Vardex versenynapló, ablak nélkül: távolságok, EDI jelentések és ellenőrzésük, ADIF, DXCC")),
        "vardex-cli");
    app.set_help_flag("-h,--help", cli::say(QT_TRANSLATE_NOOP("Cli", "Ez a súgó, majd kilépés")));
    app.set_version_flag("--version", std::string(VARDEX_VERSION),
                         cli::say(QT_TRANSLATE_NOOP("Cli", "A változat kiírása, majd kilépés")));
    app.get_version_ptr()->group(cli::say(QT_TRANSLATE_NOOP("Cli", "Kapcsolók")));
    label_help(app);
    // Exactly one subcommand is needed; the dispatch at the end rests on it.
    app.require_subcommand(1);
    // An option that takes one value is refused when given twice. Subcommands copy these defaults
    // when they are added, so this must stand before them.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::Throw);

    // The parser writes into this and the other option objects through references, so they must
    // live until parsing is over.
    cli::QrbOptions qrb;
    CLI::App* qrb_app = app.add_subcommand(
        "qrb", cli::say(QT_TRANSLATE_NOOP("Cli", "Távolság, pontszám és irány két lokátor között")));
    qrb_app->add_flag("--batch", qrb.batch,
                      cli::say(QT_TRANSLATE_NOOP(
                          "Cli", "OWN<TAB>RECEIVED[<TAB>M] sorok olvasása a szabványos bemenetről")));
    optional_file(*qrb_app, "--multiplier", qrb.multiplier,
                  cli::say(QT_TRANSLATE_NOOP("Cli", "Pontszorzó 1-9 (alapértelmezés: 1)")))
        ->type_name("M");
    // Not marked as required, because --batch goes without locators; the count is tested after
    // parsing.
    qrb_app->add_option("locators", qrb.locators,
                        cli::say(QT_TRANSLATE_NOOP("Cli", "OWN RECEIVED: a két lokátor")));

    cli::ReportOptions report;
    CLI::App* report_app = app.add_subcommand(
        "report", cli::say(QT_TRANSLATE_NOOP("Cli", "Egy LOG file EDI jelentésének írása")));
    report_app->add_option("--log", report.log, cli::say(QT_TRANSLATE_NOOP("Cli", "A LOG file")))
        ->required()
        ->check(kNonEmpty)
        ->type_name("FILE");
    optional_file(*report_app, "--header", report.header,
                  cli::say(QT_TRANSLATE_NOOP("Cli", "A fejléc file (adatlap)")));
    optional_file(*report_app, "--results", report.results,
                  cli::say(QT_TRANSLATE_NOOP("Cli", "Az eredmény file")));
    optional_file(*report_app, "--dxcc", report.dxcc,
                  cli::say(QT_TRANSLATE_NOOP(
                      "Cli", "A DXCC lista (alapértelmezés: a felhasználóé, különben a mellékelt)")));
    optional_file(*report_app, "--output", report.output,
                  cli::say(QT_TRANSLATE_NOOP("Cli", "Írás ebbe a file-ba a szabványos kimenet helyett")));
    report_app->add_flag(
        "--ascii", report.ascii,
        cli::say(QT_TRANSLATE_NOOP("Cli", "A jelentés 7 bites ASCII-ban (ékezetek nélkül)")));

    cli::CheckEdiOptions check;
    CLI::App* check_app = app.add_subcommand(
        "check-edi",
        cli::say(QT_TRANSLATE_NOOP("Cli", "EDI jelentés ellenőrzése: soronként egy hiba; kilépési kód 0: "
                                          "nincs hiba, 3: van, 1: olvashatatlan")));
    check_app->add_option("FILE", check.file, cli::say(QT_TRANSLATE_NOOP("Cli", "Az EDI jelentés")))
        ->required()
        ->check(kNonEmpty)
        ->type_name("FILE");

    cli::AdifOptions adif;
    CLI::App* adif_app = app.add_subcommand(
        "adif", cli::say(QT_TRANSLATE_NOOP("Cli", "Egy LOG file ADIF 3.1 exportjának írása")));
    adif_app->add_option("--log", adif.log, cli::say(QT_TRANSLATE_NOOP("Cli", "A LOG file")))
        ->required()
        ->check(kNonEmpty)
        ->type_name("FILE");
    optional_file(
        *adif_app, "--header", adif.header,
        cli::say(QT_TRANSLATE_NOOP("Cli", "A fejléc file: hívójel, lokátor, sáv és a verseny neve")));
    optional_file(*adif_app, "--output", adif.output,
                  cli::say(QT_TRANSLATE_NOOP("Cli", "Írás ebbe a file-ba a szabványos kimenet helyett")));
    adif_app
        ->add_option_function<std::string>(
            "--created", [&adif](const std::string& value) { adif.created = value; },
            cli::say(QT_TRANSLATE_NOOP("Cli", "CREATED_TIMESTAMP UTC-ben (alapértelmezés: most)")))
        ->check(kTimestamp)
        ->type_name("\"YYYYMMDD HHMMSS\"");

    cli::AdifImportOptions adif_import;
    CLI::App* adif_import_app = app.add_subcommand(
        "adif-import",
        cli::say(QT_TRANSLATE_NOOP("Cli", "ADIF file-ok QSO-i egy LOG file-ba, a már benne levők nélkül")));
    adif_import_app
        ->add_option("--log", adif_import.log, cli::say(QT_TRANSLATE_NOOP("Cli", "A LOG file, visszaírva")))
        ->required()
        ->check(kNonEmpty)
        ->type_name("FILE");
    // Only an empty value is refused here; the range 1-9 is checked by run_adif_import.
    optional_file(*adif_import_app, "--multiplier", adif_import.multiplier,
                  cli::say(QT_TRANSLATE_NOOP("Cli", "Pontszorzó 1-9 (alapértelmezés: 1)")))
        ->type_name("M");
    adif_import_app
        ->add_option("ADIF", adif_import.adif_files, cli::say(QT_TRANSLATE_NOOP("Cli", "ADIF file-ok")))
        ->required()
        ->check(kNonEmpty);

    cli::DxccOptions dxcc;
    CLI::App* dxcc_app =
        app.add_subcommand("dxcc", cli::say(QT_TRANSLATE_NOOP("Cli", "A hívójelek DXCC bejegyzése")));
    // This goes into a plain string in which empty means not given. The check keeps a user's
    // --dxcc "" from being taken for that.
    dxcc_app
        ->add_option("--dxcc", dxcc.dxcc,
                     cli::say(QT_TRANSLATE_NOOP(
                         "Cli", "A DXCC lista (alapértelmezés: a felhasználóé, különben a mellékelt)")))
        ->check(kNonEmpty)
        ->type_name("FILE");
    dxcc_app->add_option("CALL", dxcc.calls, cli::say(QT_TRANSLATE_NOOP("Cli", "Hívójelek")))->required();

    cli::DxccImportOptions import;
    CLI::App* import_app = app.add_subcommand(
        "dxcc-import", cli::say(QT_TRANSLATE_NOOP("Cli", "DXCC lista írása a cty.csv országfile-ból")));
    import_app
        ->add_option("COUNTRY_FILE", import.country_file, cli::say(QT_TRANSLATE_NOOP("Cli", "Az országfile")))
        ->required()
        ->check(kNonEmpty)
        ->type_name("FILE");
    optional_file(*import_app, "--output", import.output,
                  cli::say(QT_TRANSLATE_NOOP("Cli", "Írás ebbe a file-ba a szabványos kimenet helyett")));

    const std::string commands = cli::say(QT_TRANSLATE_NOOP("Cli", "Parancsok"));
    // Without a filter get_subcommands returns only parsed ones, and nothing is parsed yet. The
    // loop must follow the last add_subcommand, or a later command would miss the heading.
    for (CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        command->group(commands);
        command->get_help_ptr()->group(app.get_help_ptr()->get_group());
    }

    // The bare word is answered before the test for unknown commands, which would refuse it.
    if (argc == 2 && std::string_view(argv[1]) == "help") {
        std::cout << app.help();
        return 0;
    }
    const auto named = [&](const CLI::App* command) { return argc >= 2 && command->get_name() == argv[1]; };
    // A mistyped command is caught before the parser so that the message names it: "vardex-cli
    // rep" prints the word and the usage of all commands and ends with 1. Arguments that start
    // with a dash, such as --version, are left to the parser.
    if (argc >= 2 && argv[1][0] != '-' && app.get_subcommands(named).empty()) {
        std::cerr << "vardex-cli: " << cli::say(QT_TRANSLATE_NOOP("Cli", "%1: nem parancs"), {argv[1]})
                  << "\n"
                  << usage_of("");
        return 1;
    }
    try {
        app.parse(argc, argv);
        if (qrb_app->parsed()) {
            const bool pair = qrb.locators.size() == 2 && !qrb.batch;
            // In batch mode each input line may carry its own multiplier, so the option is refused
            // beside it.
            const bool batch = qrb.batch && qrb.locators.empty() && !qrb.multiplier;
            if (!pair && !batch) {
                // ValidationError is a ParseError, so the last handler below prints it with the
                // usage of qrb.
                throw CLI::ValidationError(cli::say(
                    QT_TRANSLATE_NOOP("Cli", "két lokátort adjon meg, vagy csak a --batch kapcsolót")));
            }
        }
    } catch (const CLI::CallForHelp& e) {
        // The help and version exceptions also derive from ParseError, so their handlers must
        // precede the general one. app.exit prints what was asked and returns 0.
        return app.exit(e, std::cout, std::cerr);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, std::cout, std::cerr);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e, std::cout, std::cerr);
    } catch (const CLI::ParseError& e) {
        const auto chosen = app.get_subcommands();
        const std::string command = chosen.empty() ? std::string() : chosen.front()->get_name();
        std::cerr << "vardex-cli" << (command.empty() ? "" : " ") << command << ": " << e.what() << "\n"
                  << usage_of(command) << cli::say(QT_TRANSLATE_NOOP("Cli", "Bővebben: --help")) << "\n";
        // Replaces the exit codes of CLI11, so usage errors fit the codes documented for the
        // commands.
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
    // Needs no test: one subcommand was parsed, and the others have returned above.
    return cli::run_dxcc_import(import, std::cout, std::cerr);
}
