// QSOs from other programs on the log panel: one logged in WSJT-X as it comes over the link, and
// the QSOs of an ADIF file ("ADIF beolvasás"). Both take the path of "Hozzáad" (the list, the
// session store, the total, the unsaved mark) without touching the entry fields.

#include "gui/log/log_panel.hpp"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

#include "core/export/adif_import.hpp"
#include "core/log/entry_rules.hpp"
#include "core/text/text.hpp"
#include "gui/common/key_filters.hpp"
#include "gui/common/outside_text.hpp"
#include "gui/common/text_bridge.hpp"
#include "gui/dialogs/operator_dialogs.hpp"
#include "gui/dialogs/panel_files.hpp"
#include "gui/log/log_line_view.hpp"
#include "gui/log/running_import.hpp"
#include "gui/log/running_load.hpp"
#include "gui/log/sliced_work.hpp"
#include "gui/log/typing_aids.hpp"
#include "texts/message_text.hpp"

namespace vardex::gui {

namespace {

// Refusal reasons listed after the summary of an ADIF import, at most this many.
constexpr int kListedReasons = 30;
// A reason or a callsign from the file is shown as one line of at most this many characters.
constexpr int kShownReasonLength = 160;
constexpr int kShownCallsignLength = 40;

} // namespace

int LogPanel::add_external_line(const std::string& line) {
    const int row = m_model->add(line);
    m_log_lista->show_whole(row);
    if (m_journal != nullptr) {
        m_journal->added(static_cast<std::size_t>(row), line);
    }
    log_changed_by_operator();
    // The log serial the entry form shows is the one the line took when it was the log's next.
    m_form->pass_taken_serial(field(line, log_columns::log_serial));
    return row;
}

LogPanel::ExternalAdd LogPanel::add_external_qso(const ExternalQso& qso) {
    finish_load();
    ExternalAdd result;
    const QString call = from_core(qso.callsign);
    if (find_same_qso(contest_log(), qso.callsign, qso.time)) {
        result.status = ExternalAdd::Status::already_logged;
        result.message =
            tr("WSJT-X: %1 már a LOG-ban van (%2), nem vettem fel újra").arg(call, from_core(qso.time));
        return result;
    }
    const ExternalLine line = compose_external_qso(qso, scoring_choice(), contest_log());
    if (line.status != ExternalLine::Status::ok) {
        result.message =
            tr("WSJT-X: %1 nincs naplózva: %2").arg(call, from_core(message_text(external_refusal(line))));
        return result;
    }
    const std::optional<LoggedCall> earlier = contest_log().find_callsign(qso.callsign);
    result.status = ExternalAdd::Status::added;
    result.row = add_external_line(line.line);
    result.message = tr("WSJT-X: %1 naplózva").arg(call);
    if (earlier) {
        result.repeat = true;
        result.message += QStringLiteral(", %1").arg(duplicate_warning(*earlier));
    }
    if (line.sent_serial && *line.sent_serial != line.expected_serial) {
        result.message += tr(" (a WSJT-X %1. sorszámot küldött, a LOG szerint a %2. következett)")
                              .arg(*line.sent_serial)
                              .arg(line.expected_serial);
    }
    return result;
}

namespace {

// Selects the list entry that is `text`, running its handler as a pick does; a text that is no
// entry is put into the list's field.
void show_mode(QComboBox* combo, const QString& text) {
    const int position = combo->findText(text);
    if (position < 0) {
        combo->setEditText(text);
        return;
    }
    select_entry(combo, position);
    Q_EMIT combo->activated(position);
}

} // namespace

void LogPanel::take_back_mode(std::string_view line) {
    give_back_mode();
    auto* combo = qobject_cast<QComboBox*>(m_form->control(LogEntryForm::Control::mod_combo));
    const std::string mode(trim_blanks(field(line, log_columns::mode)));
    const auto specified = kModes.begin() + static_cast<std::ptrdiff_t>(kSpecifiedModes);
    if (combo == nullptr || mode.empty() || std::find(kModes.begin(), specified, mode) != specified) {
        return;
    }
    // The line holds the first three characters of the entry ("MSK" of "MSK144").
    QString text = from_core(mode);
    for (auto it = specified; it != kModes.end(); ++it) {
        if (trim_blanks(fit(*it, log_columns::mode.width)) == mode) {
            text = from_core(*it);
            break;
        }
    }
    if (combo->currentText() == text) {
        return;
    }
    m_mode_before_edit = combo->currentText();
    show_mode(combo, text);
}

void LogPanel::give_back_mode() {
    if (!m_mode_before_edit) {
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(m_form->control(LogEntryForm::Control::mod_combo))) {
        show_mode(combo, *m_mode_before_edit);
    }
    m_mode_before_edit.reset();
}

LogPanel::~LogPanel() = default;

void LogPanel::adif_load_cmd_Click() {
    if (m_import) {
        return; // one import at a time
    }
    finish_load();
    const QString file_path = ask_file_name(m_dialogs, m_paths.root_dir, QStringLiteral("adi"), kOpenMode);
    if (file_path.isEmpty()) {
        return;
    }
    std::optional<std::string> bytes = read_or_tell(m_dialogs, file_path, vardex::read_limits::any_file);
    if (!bytes || m_import) {
        return;
    }
    const int year = QDateTime::currentDateTimeUtc().date().year();
    m_import =
        std::make_unique<RunningImport>(std::move(*bytes), scoring_choice(), m_station.read().tx_PBand, year);
    if (m_import_work == nullptr) {
        m_import_work = new SlicedWork(this);
    }
    m_adif_load_cmd->setEnabled(false);
    show_cancel(tr("Az ADIF beolvasás leáll; ami addig bekerült, a LOG-ban marad"));
    m_import_work->start({[this] { return import_step(); }, [this] { import_slice_done(); },
                          [this](bool cancelled) { import_finished(cancelled); }});
}

void LogPanel::cancel_import() {
    if (m_import_work != nullptr) {
        m_import_work->cancel();
    }
}

bool LogPanel::import_step() {
    // A batch lasts one slice: between slices the operator may change the log.
    m_model->begin_batch();
    RunningImport& running = *m_import;
    if (!running.reserved && !running.import.reading()) {
        // Room for every record once they are all read: no one add then grows the log's indexes.
        running.reserved = true;
        m_model->reserve(contest_log().size() + running.import.records());
    }
    return running.import.step(contest_log(), [this, &running](const std::string& line) {
        const int row = m_model->add(line);
        running.last_row = row;
        ++running.added_in_slice;
        if (m_journal != nullptr) {
            m_journal->imported(static_cast<std::size_t>(row), line);
        }
        // The log serial the entry form shows is the one the line took when it was the log's next.
        m_form->pass_taken_serial(field(line, log_columns::log_serial));
    });
}

void LogPanel::import_slice_done() {
    m_model->end_batch();
    RunningImport& running = *m_import;
    if (running.added_in_slice > 0) {
        running.added_in_slice = 0;
        m_log_lista->show_whole(std::min(running.last_row, m_model->rowCount() - 1));
        log_changed_by_operator();
    }
    show_import_progress();
}

void LogPanel::show_import_progress() {
    const AdifImport& import = m_import->import;
    QString text = tr("ADIF beolvasás: %1 / %2").arg(import.taken()).arg(import.records());
    if (text != m_import->progress) {
        m_dialogs.notice(text, NoticeKind::info);
        m_import->progress = std::move(text);
    }
}

void LogPanel::import_finished(bool cancelled) {
    m_model->end_batch();
    const std::unique_ptr<RunningImport> running = std::move(m_import);
    if (m_journal != nullptr) {
        m_journal->import_done();
    }
    m_adif_load_cmd->setEnabled(true);
    m_import_cancel_cmd->hide();
    m_dialogs.withdraw_notice(running->progress);
    const AdifImportReport& report = running->import.report();
    const int year = running->this_year;
    QStringList lines;
    if (cancelled) {
        // The records read so far are all there are to tell of when the reading was cut.
        const QString stopped =
            tr("ADIF beolvasás leállítva: %1 / %2 rekord, %n QSO felvéve", nullptr, report.added)
                .arg(running->import.taken())
                .arg(running->import.records());
        m_dialogs.notice(stopped, NoticeKind::info);
        lines << stopped;
    }
    lines << from_core(message_text(adif_import_summary(report)));
    // Only the listed entries are put into words, so a file of many refusals is told at once.
    const auto list = [&lines](const QString& heading, std::size_t count, const auto& entry) {
        if (count == 0) {
            return;
        }
        lines << heading;
        const std::size_t listed = std::min(count, static_cast<std::size_t>(kListedReasons));
        for (std::size_t i = 0; i < listed; ++i) {
            lines << entry(i);
        }
        if (count > listed) {
            lines << tr("... és még %n", nullptr, static_cast<int>(count - listed));
        }
    };
    list(tr("Elutasítva:"), report.reasons.size() + report.checked_out.size(), [&](std::size_t i) {
        if (i < report.reasons.size()) {
            return shown_outside(from_core(message_text(report.reasons[i])), kShownReasonLength);
        }
        const AdifImportReport::CheckedOut& out = report.checked_out[i - report.reasons.size()];
        return QStringLiteral("%1: %2").arg(shown_outside_bytes(out.callsign, kShownCallsignLength),
                                            external_refusal_text(out.why, out.value, year));
    });
    list(tr("Felvéve, de dupla:"), report.repeats.size(), [&](std::size_t i) {
        const AdifImportReport::Repeat& repeat = report.repeats[i];
        return QStringLiteral("%1: %2").arg(shown_outside_bytes(repeat.callsign, kShownCallsignLength),
                                            duplicate_warning(repeat.earlier));
    });
    if (report.refused > 0) {
        m_dialogs.beep();
    }
    m_dialogs.message(lines.join(QStringLiteral("\r\n")));
}

} // namespace vardex::gui
