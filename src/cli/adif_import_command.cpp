/*
 * Merges QSOs from ADIF files into one log file. The log is parsed and the multiplier checked
 * first, then all ADIF files are read, and only then does the import change the log held in
 * memory. Summaries go to standard output; refusals, repeats and other reasons go to the error
 * stream. The log file is rewritten once, at the end, from the station data parsed at the start
 * and the lines now in memory.
 */
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"

#include "texts/message_text.hpp"

#include "core/export/adif_import.hpp"
#include "core/geo/locator.hpp"
#include "core/log/entry_rules.hpp"
#include "core/log/log_file.hpp"
#include "core/text/file_io.hpp"
#include "core/text/text.hpp"

#include <chrono>
#include <ostream>

namespace vardex::cli {

namespace {

// The system clock counts from the Unix epoch in UTC, so flooring to days gives the UTC date,
// whatever the local time zone: at 00:30 on 1 January in UTC+1 this is still the old year.
int this_utc_year() {
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

// Gives the reason as one sentence in the language of the messages. Where value is quoted it goes
// through escaped, since an ADIF field may hold control bytes. year serves the date range only:
// 2026 puts 2027 as its upper end.
std::string refusal_text(ExternalRefusal why, std::string_view value, int year) {
    switch (why) {
    case ExternalRefusal::callsign_byte:
        return say(QT_TRANSLATE_NOOP("Cli", "a hívójelben nagybetűn, számjegyen és /-en kívül más is van"));
    case ExternalRefusal::callsign_shape:
        return say(QT_TRANSLATE_NOOP("Cli", "a hívójel nem hívójel alakú"));
    case ExternalRefusal::locator_shape:
        return say(QT_TRANSLATE_NOOP("Cli", "a lokátor nem lokátor alakú"));
    case ExternalRefusal::grid_only:
        return say(
            QT_TRANSLATE_NOOP("Cli", "négy karakteres négyzet, a távolsághoz a teljes lokátor kell: %1"),
            {escaped(value)});
    case ExternalRefusal::sent_serial:
        return say(QT_TRANSLATE_NOOP("Cli", "a küldött sorszám nem fér el négy jegyen"));
    case ExternalRefusal::received_serial:
        return say(QT_TRANSLATE_NOOP("Cli", "a kapott sorszám nem fér el négy jegyen"));
    case ExternalRefusal::date_outside:
        return say(QT_TRANSLATE_NOOP("Cli", "a dátum nem %1 és %2 közé esik"),
                   {std::to_string(kFirstQsoYear), std::to_string(year + 1)});
    case ExternalRefusal::sent_report:
        return say(QT_TRANSLATE_NOOP("Cli", "a küldött riport változatlanul nem fér el a LOG-ban: %1"),
                   {escaped(value)});
    case ExternalRefusal::received_report:
        return say(QT_TRANSLATE_NOOP("Cli", "a kapott riport változatlanul nem fér el a LOG-ban: %1"),
                   {escaped(value)});
    case ExternalRefusal::mode_byte:
        return say(QT_TRANSLATE_NOOP("Cli", "a módban nem nyomtatható ASCII bájt is van: %1"),
                   {escaped(value)});
    }
    return {};
}

} // namespace

int run_adif_import(const AdifImportOptions& options, std::ostream& out, std::ostream& err) {
    constexpr std::string_view kCommand = "vardex-cli adif-import: ";
    const auto log_bytes = read_input(options.log, read_limits::log_file, "adif-import", err);
    if (!log_bytes) {
        return 1;
    }
    const LogFileRead file = parse_log_file(*log_bytes);
    if (file.outcome != LogFileRead::Outcome::ok) {
        // A log cut short is not written back: what its end held would be lost for good.
        err << kCommand << shown(options.log) << ": ";
        switch (file.outcome) {
        case LogFileRead::Outcome::not_log_file:
            err << say(QT_TRANSLATE_NOOP("Cli", "nem LOG file (nincs \"Log records:\" sor)"));
            break;
        case LogFileRead::Outcome::junk_line:
            err << say(QT_TRANSLATE_NOOP("Cli", "a(z) %1. sor túl hosszú, vagy vezérlő bájtot tartalmaz"),
                       {std::to_string(file.bad_line)});
            break;
        default:
            err << say(QT_TRANSLATE_NOOP("Cli", "a LOG file-ban nincs \"End\" sor"));
            break;
        }
        err << "\n";
        return 1;
    }
    // Checked here, before an ADIF file is opened. The text itself, not the parsed number, goes on
    // into the scoring.
    const std::string multiplier = options.multiplier.value_or("1");
    if (!parse_multiplier(multiplier)) {
        err << kCommand << "--multiplier " << multiplier << ": "
            << say(QT_TRANSLATE_NOOP("Cli", "nem 1-9 közötti egész szám")) << "\n";
        return 1;
    }
    // Reading everything first means an unreadable third file stops the command before a QSO of
    // the first two is added.
    std::vector<std::string> adif_files;
    for (const std::string& path : options.adif_files) {
        const auto bytes = read_input(path, read_limits::any_file, "adif-import", err);
        if (!bytes) {
            return 1;
        }
        adif_files.push_back(*bytes);
    }

    ContestLog log(file.lines);
    ScoringChoice scoring;
    scoring.own_locator = file.station.QRA_text;
    const int sex = file.station.sex_index;
    // An index outside kSexes, negative ones included, becomes an empty text instead of reading
    // past the table.
    scoring.own_sex = sex >= 0 && sex < static_cast<int>(kSexes.size()) ? kSexes[sex] : std::string();
    scoring.multiplier = multiplier;
    const int year = this_utc_year();
    int added = 0;
    for (std::size_t i = 0; i < adif_files.size(); ++i) {
        // The callback adds to the same log that the next round passes in, so a later file meets
        // the QSOs taken from earlier ones.
        const AdifImportReport report = import_adif(adif_files[i], log, scoring, file.station.tx_PBand, year,
                                                    [&log](const std::string& line) { log.add(line); });
        out << options.adif_files[i] << ": " << for_people(message_text(adif_import_summary(report)));
        for (const Message& reason : report.reasons) {
            err << kCommand << options.adif_files[i] << ": " << for_people(message_text(reason));
        }
        for (const AdifImportReport::CheckedOut& refused : report.checked_out) {
            err << kCommand << options.adif_files[i] << ": " << escaped(refused.callsign) << ": "
                << refusal_text(refused.why, refused.value, year) << "\n";
        }
        for (const AdifImportReport::Repeat& repeat : report.repeats) {
            err << kCommand << options.adif_files[i] << ": " << escaped(repeat.callsign) << ": "
                << say(QT_TRANSLATE_NOOP("Cli", "hozzáadva, a(z) %1 idejű QSO ismétlése (sorszám: %2)"),
                       {repeat.earlier.time, repeat.earlier.serial})
                << "\n";
        }
        added += report.added;
    }
    // Refused QSOs do not count as failure: with none added, the log file is left as it is and the
    // command can still end with 0.
    if (added > 0) {
        const IoStatus saved = save_file_atomic(options.log, compose_log_file(file.station, log.lines()));
        if (!saved.ok) {
            err << kCommand << for_people(message_text(saved.message));
            return 1;
        }
    }
    // A changed log is already saved by now, so a 1 from here means only that the summaries could
    // not be written.
    return finish_output(out, err, "adif-import");
}

} // namespace vardex::cli
