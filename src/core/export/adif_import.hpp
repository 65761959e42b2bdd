#pragma once

// Reading QSOs from an ADIF file (ADIF 3 tagged text: WSJT-X's wsjtx_log.adi or any logger's) into
// the log through the same composition as a typed QSO. A QSO already in the log (same callsign,
// time within two minutes) is kept out; a record the log can not take is refused with its reason.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log/contest_log.hpp"
#include "core/log/external_qso.hpp"

namespace vardex {

// One record: its fields in file order, names in capitals.
struct AdifRecord {
    std::vector<std::pair<std::string, std::string>> fields;
    // The first field of that name (capitals), empty when there is none.
    std::string_view get(std::string_view name) const;
};

// The records after the header (text up to <EOH>, when there is one). A field whose length runs
// past the end of the text ends the reading; text outside tags is passed over.
std::vector<AdifRecord> parse_adif(std::string_view bytes);

// The same reading one record at a time; the bytes must outlive the reader.
class AdifReader {
public:
    explicit AdifReader(std::string_view bytes);
    // The next record, nothing at the end of the text.
    std::optional<AdifRecord> next();
    // How far the reading is, in bytes.
    std::size_t position() const { return m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

struct AdifQso {
    bool ok = false;
    ExternalQso qso;
    Message refusal; // why not
};

// The QSO of one record. The time is the end of the QSO (TIME_OFF with QSO_DATE_OFF) when the
// record has it, as WSJT-X logs it, else TIME_ON; a record of another band than `own_band` (the
// PBand text; no check when it names no band) is refused.
AdifQso adif_qso(const AdifRecord& record, std::string_view own_band);

struct AdifImportReport {
    int added = 0;
    int kept_out = 0; // already in the log
    int refused = 0;
    std::vector<Message> reasons; // one per refused record
    // The records whose values the log could only take altered, or dated outside the window
    // (check_external_qso); counted in `refused` as well.
    struct CheckedOut {
        std::string callsign; // as the record has it: show it escaped
        std::string value;    // the refused value (refused_value): show it escaped
        ExternalRefusal why;
    };
    std::vector<CheckedOut> checked_out;
    // The added records whose callsign the log held already, with the earlier QSO (as
    // "DUPLA!" on the entry line tells it).
    struct Repeat {
        std::string callsign;
        LoggedCall earlier;
    };
    std::vector<Repeat> repeats;
};

// Adds the file's QSOs one by one through `add`, which must put the line into `log` (the log
// panel's list or the CLI's log), so that each following record sees it: its serial moves on
// and a repeated record is kept out. `this_year` (the clock's UTC year) bounds the dates taken.
AdifImportReport import_adif(std::string_view bytes, const ContestLog& log, const ScoringChoice& scoring,
                             std::string_view own_band, int this_year,
                             const std::function<void(const std::string&)>& add);

// import_adif() in steps, so that a window can turn its event loop between them: the file is read
// one record a step, then each record is taken one a step, exactly as import_adif() takes them.
// The bytes must outlive the import.
class AdifImport {
public:
    AdifImport(std::string_view bytes, const ScoringChoice& scoring, std::string_view own_band,
               int this_year);

    // One step; false when nothing is left. `add` as for import_adif().
    bool step(const ContestLog& log, const std::function<void(const std::string&)>& add);
    // The records read so far (all of them once the reading is over), and those taken.
    std::size_t records() const { return m_records.size(); }
    std::size_t taken() const { return m_done; }
    bool reading() const { return !m_read_whole; }
    const AdifImportReport& report() const { return m_report; }

private:
    void take(const AdifRecord& record, const ContestLog& log,
              const std::function<void(const std::string&)>& add);

    AdifReader m_reader;
    ScoringChoice m_scoring;
    std::string m_own_band;
    int m_this_year = 0;
    bool m_read_whole = false;
    std::vector<AdifRecord> m_records;
    std::size_t m_done = 0;
    AdifImportReport m_report;
};

// The counts of added, kept-out and refused records.
Message adif_import_summary(const AdifImportReport& report);

} // namespace vardex
