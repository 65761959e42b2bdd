#pragma once

// What the entry form shows beside the fields while the operator types, none of it going into the
// log line: the duplicate warning "DUPLA!", "ÚJ NÉGYZET" / "ÚJ DXCC", the locator a callsign used
// before, the known callsigns that match, the QSO rate and the bearing to the received locator.
// The aids only read the fields they follow; the one thing they write is a known locator into an
// empty locator field.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "core/aids/worked_squares.hpp"
#include "core/log/contest_log.hpp"
#include "gui/log/call_completion.hpp"

class QLabel;
class QLineEdit;
class QWidget;

namespace vardex::gui {

// "DUPLA! 12:05 00002": the time of day and the log serial of the earlier QSO with the callsign.
QString duplicate_warning(const LoggedCall& earlier);

// The locator a callsign used in earlier logs and reports, with the hint that says where it came
// from; nothing when unknown (or while the index is still being read).
struct KnownLocatorHint {
    QString locator;
    QString hint;
};
using KnownLocatorLookup = std::function<std::optional<KnownLocatorHint>(const QString& callsign)>;

class TypingAids : public QObject {
    Q_OBJECT
public:
    // The entry fields the aids follow.
    struct Fields {
        QLineEdit* callsign = nullptr;
        QLineEdit* locator = nullptr;
        QLineEdit* log_serial = nullptr;
    };

    // The aids' widgets are made as children of `form`, which lays them out; `own_locator` gives
    // the own locator as it stands.
    TypingAids(Fields fields, const ContestLog& log, std::function<std::string()> own_locator, QWidget* form);
    ~TypingAids() override;

    QLabel* duplicate_label() const { return m_duplicate_label; }
    QLabel* new_label() const { return m_new_label; }
    QLabel* known_label() const { return m_known_label; }
    QLabel* rate_label() const { return m_rate_label; }
    QLineEdit* bearing_field() const { return m_bearing_text; }
    CallCompletion* call_completion() const { return m_call_completion; }

    void set_known_locators(KnownLocatorLookup lookup) { m_known_locators = std::move(lookup); }
    // The squares and entities of the log, for "ÚJ NÉGYZET" / "ÚJ DXCC".
    void set_worked(const WorkedIndex& worked) { m_worked = &worked; }
    void set_call_completion(CompletionSource source) { m_call_completion->set_source(std::move(source)); }

    // The duplicate warning and "ÚJ NÉGYZET" / "ÚJ DXCC" for the fields and the log as they stand.
    void check_duplicate();
    // The QSO in the fields was just logged: "DUPLA!" keeps quiet about it until the callsign is
    // typed into.
    void quiet_duplicate_of_fields();
    // QSOs in the last hour and the last ten minutes times six, as of `now` (the clock's text).
    void show_rate(const QString& now);
    // The bearing from the own locator to the received one; blank while either is not valid.
    void show_bearing();
    // The bearing shown; nothing while it is blank.
    std::optional<int> bearing() const;
    // The fields were set for a next QSO or took a logged line back: no bearing and no hint stand
    // for what they hold now.
    void clear_bearing();
    void clear_hint();
    // The callsign was left with the locator empty: a known station's locator goes in, selected so
    // that typing replaces it at once, with the hint beside it.
    void offer_known_locator();

private:
    void show_new();

    Fields m_fields;
    const ContestLog& m_log;
    std::function<std::string()> m_own_locator;
    KnownLocatorLookup m_known_locators;
    const WorkedIndex* m_worked = nullptr;
    QString m_quiet_callsign;
    bool m_quiet_duplicate = false;
    // Dies with the callsign field when the field goes first.
    QPointer<QObject> m_callsign_watcher;

    QLineEdit* m_bearing_text = nullptr;
    QLabel* m_duplicate_label = nullptr;
    QLabel* m_new_label = nullptr;
    QLabel* m_known_label = nullptr;
    QLabel* m_rate_label = nullptr;
    CallCompletion* m_call_completion = nullptr;
};

} // namespace vardex::gui
