/*
 * Prints the distance, points and azimuth for pairs of locators, either for one pair from the
 * command line or for each line of the input. Both ways turn the UTF-8 input into CP1250, tell bad
 * locators on `err`, let one shared helper fill the three texts and print them on `out`. A bad
 * locator is only told and does not change the exit status. A refused multiplier or a malformed
 * batch line makes it 1.
 */
#include "cli/cli_text.hpp"
#include "cli/commands.hpp"

#include "texts/message_text.hpp"

#include "core/aids/bearing.hpp"
#include "core/geo/locator.hpp"
#include "core/log/entry_rules.hpp"
#include "core/text/cp1250.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

namespace vardex::cli {

namespace {

struct QrbLine {
    // False when qrb_texts refuses its values. Distance and points are then both "-", while the
    // azimuth is filled on its own.
    bool ok = true;
    std::string distance;
    std::string points;
    std::string azimuth;
};

// The two texts of the log panel under the rule "...", and the bearing from own to received.
QrbLine qrb_line(std::string_view own, std::string_view received, std::string_view multiplier) {
    QrbLine line;
    const double distance = qrb_distance(received, own);
    const QrbTexts texts = qrb_texts(0, "", "", distance, multiplier);
    line.ok = texts.status == QrbTexts::Status::ok;
    line.distance = line.ok ? texts.distance : "-";
    line.points = line.ok ? texts.points : "-";
    // Own comes first here and second in qrb_distance. For a bearing the order matters: swapped,
    // it would point from received to own.
    const std::optional<int> bearing = locator_bearing(own, received);
    // The test is for a value being there, so a bearing of 0 is printed as "0" and not as "-".
    line.azimuth = bearing ? std::to_string(*bearing) : "-";
    return line;
}

// Says on `err` which of the two locators is not one and why; `where` begins the message.
void tell_locator_problems(std::string_view own, std::string_view received, std::string_view where,
                           std::ostream& err) {
    const std::pair<const char*, std::string_view> locators[] = {{"OWN", own}, {"RECEIVED", received}};
    for (const auto& [name, locator] : locators) {
        if (const auto problem = locator_problem(locator)) {
            err << where
                << say(QT_TRANSLATE_NOOP("Cli", "%1 \"%2\" nem lokátor: %3"),
                       {name, cp1250_to_utf8(locator), cp1250_to_utf8(message_text(*problem))})
                << "\n";
        }
    }
}

int run_batch(std::istream& in, std::ostream& out, std::ostream& err) {
    int status = 0;
    std::string text;
    long number = 0;
    while (std::getline(in, text)) {
        ++number;
        // Lines ended by "\r\n" keep the '\r' after getline, and it would become part of the last
        // field.
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        const std::string cp1250_text = utf8_to_cp1250(text);
        const auto parts = split(cp1250_text, '\t');
        if (parts.size() < 2 || parts.size() > 3) {
            err << say(QT_TRANSLATE_NOOP("Cli", "%1. sor: OWN<TAB>RECEIVED vagy OWN<TAB>RECEIVED<TAB>M kell"),
                       {std::to_string(number)})
                << "\n";
            // A malformed line still gets its row, so row n of the output answers line n of the
            // input.
            out << "-\t-\t-\n";
            status = 1;
            continue;
        }
        tell_locator_problems(parts[0], parts[1],
                              say(QT_TRANSLATE_NOOP("Cli", "%1. sor: "), {std::to_string(number)}), err);
        const QrbLine line = qrb_line(parts[0], parts[1], parts.size() == 3 ? parts[2] : "1");
        if (!line.ok) {
            err << say(QT_TRANSLATE_NOOP("Cli", "%1. sor: "), {std::to_string(number)})
                << cp1250_to_utf8(message_text(MessageCode::multiplier_error)) << "\n";
            status = 1;
        }
        out << line.distance << '\t' << line.points << '\t' << line.azimuth << '\n';
    }
    // The larger value wins, so a good finish cannot hide an earlier bad line.
    return std::max(status, finish_output(out, err, "qrb"));
}

} // namespace

int run_qrb(const QrbOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    if (options.batch) {
        return run_batch(in, out, err);
    }
    // at() throws when fewer than two locators were given, so the caller has to check their
    // number.
    const std::string own = utf8_to_cp1250(options.locators.at(0));
    const std::string received = utf8_to_cp1250(options.locators.at(1));
    tell_locator_problems(own, received, "vardex-cli qrb: ", err);
    const QrbLine line = qrb_line(own, received, utf8_to_cp1250(options.multiplier.value_or("1")));
    // Unlike in a batch, nothing goes to `out` here, not even the azimuth.
    if (!line.ok) {
        err << cp1250_to_utf8(message_text(MessageCode::multiplier_error)) << "\n";
        return 1;
    }
    out << line.distance << ' ' << line.points << ' ' << line.azimuth << '\n';
    return finish_output(out, err, "qrb");
}

} // namespace vardex::cli
