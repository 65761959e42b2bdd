#pragma once

// The program's side of the session store for tests and benchmarks: a ContestLog and the values
// the store should hold, changed the way the program changes them, and random changes drawn
// from lines whose sort keys are often equal (the same text in another letter case).

#include "core/log/contest_log.hpp"
#include "session/session_store.hpp"
#include "support/log_lines.hpp"

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <stdlib.h>

namespace vardex::testing {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vardex-store-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

enum class ChangeKind {
    add,
    remove,
    overwrite,
    replace_all,
    load,
    set_station,
    mark_saved,
    mark_loaded,
    begin_session,
    mark_clean_end,
    set_entry,
    set_map_open,
};

struct Change {
    ChangeKind kind = ChangeKind::add;
    std::string line;               // add, overwrite: the new line
    std::size_t position = 0;       // remove, overwrite: the line taken out
    std::vector<std::string> lines; // replace_all, load
    OwnStation station;             // set_station, load
    std::string log_file;           // load, mark_saved, mark_loaded
    EntryState entry;               // set_entry
    bool map_open = false;          // set_map_open
};

inline Change make_change(ChangeKind kind, std::string line = {}, std::size_t position = 0) {
    Change change;
    change.kind = kind;
    change.line = std::move(line);
    change.position = position;
    return change;
}

struct SessionModel {
    ContestLog log;
    StoredSession session; // its lines are the log's, see expected()

    StoredSession expected() const {
        StoredSession whole = session;
        whole.lines = log.lines();
        return whole;
    }
};

// Applies the change to the model as the program does and, when a store is given, to the store
// with the positions the log gave. `now` is what the store's clock says during the change.
inline StoreResult apply(SessionModel& model, const Change& change, SessionStore* store, std::int64_t now) {
    StoredSession& s = model.session;
    StoreResult result;
    switch (change.kind) {
    case ChangeKind::add: {
        const std::size_t position = model.log.add(change.line);
        s.unsaved_changes = true;
        s.last_change_utc = now;
        return store ? store->add(position, change.line) : result;
    }
    case ChangeKind::remove:
        model.log.remove(change.position);
        s.unsaved_changes = true;
        s.last_change_utc = now;
        return store ? store->remove(change.position) : result;
    case ChangeKind::overwrite: {
        model.log.remove(change.position);
        const std::size_t added = model.log.add(change.line);
        s.unsaved_changes = true;
        s.last_change_utc = now;
        return store ? store->overwrite(change.position, added, change.line) : result;
    }
    case ChangeKind::replace_all:
        model.log = ContestLog(change.lines);
        s.unsaved_changes = true;
        s.last_change_utc = now;
        // The store takes the list as the log holds it, sorted.
        return store ? store->replace_all(model.log.lines()) : result;
    case ChangeKind::load:
        model.log = ContestLog(change.lines);
        s.station = change.station;
        s.log_file = change.log_file;
        s.unsaved_changes = false;
        s.last_change_utc = now;
        return store ? store->load(model.log.lines(), change.station, change.log_file) : result;
    case ChangeKind::set_station:
        s.station = change.station;
        s.last_change_utc = now;
        return store ? store->set_station(change.station) : result;
    case ChangeKind::mark_saved:
    case ChangeKind::mark_loaded:
        s.log_file = change.log_file;
        s.unsaved_changes = false;
        if (!store) {
            return result;
        }
        return change.kind == ChangeKind::mark_saved ? store->mark_saved(change.log_file)
                                                     : store->mark_loaded(change.log_file);
    case ChangeKind::begin_session:
        s.clean_end = false;
        return store ? store->begin_session() : result;
    case ChangeKind::mark_clean_end:
        s.clean_end = true;
        return store ? store->mark_clean_end() : result;
    case ChangeKind::set_entry:
        s.entry = change.entry;
        return store ? store->set_entry(change.entry) : result;
    case ChangeKind::set_map_open:
        s.map_open = change.map_open;
        return store ? store->set_map_open(change.map_open) : result;
    }
    return result;
}

// The model alone, as the other side of a store test replays what a store was told.
inline void replay(SessionModel& model, const Change& change, std::int64_t now) {
    [[maybe_unused]] const StoreResult ignored = apply(model, change, nullptr, now);
}

// The whole state of the model, for a store written anew.
inline StoreResult rewrite_all(SessionStore& store, const SessionModel& model) {
    const std::vector<std::string>& lines = model.log.lines();
    return store.rewrite_all({lines, model.session.station, model.session.log_file,
                              model.session.unsaved_changes, model.session.entry, model.session.map_open});
}

// A line from a small pool: few times and callsigns in several letter cases, so that many lines
// have equal sort keys and differ in their bytes; the tail may hold any byte.
inline std::string pooled_line(std::mt19937& random) {
    static const char* const times[] = {"2026-12-16/12:00:00", "2026-12-16/12:00:01", "2026-12-16/13:30:00"};
    static const char* const calls[] = {"HA5ABC", "ha5abc", "Ha5AbC", "HG\xC1RT", "hg\xE1rt", "OK1XYZ"};
    static const std::string tails[] = {"", "x", "X", std::string("\x00\xFF\r\n\x81", 5), "\xE9v"};
    Qso qso;
    qso.time = times[random() % 3];
    qso.callsign = calls[random() % 6];
    qso.serial = static_cast<long long>(random() % 3 + 1);
    qso.tail = tails[random() % 5];
    return log_line(qso);
}

inline OwnStation random_station(std::mt19937& random) {
    OwnStation station;
    station.hivojel_text = random() % 2 ? "HA5XYZ" : "HG0VDX/P";
    station.QRA_text = random() % 2 ? "JN97MM" : "";
    station.kezelo_text = random() % 2 ? "Kov\xE1"
                                         "cs Anna"
                                       : "B\xE9la";
    station.sex_index = static_cast<int>(random() % 4) - 1;
    station.tx_PBand = random() % 2 ? "145 MHZ" : "432 MHZ \xB9";
    return station;
}

// The entry line part way through a QSO: the mode, the multiplier and a callsign being typed.
inline EntryState random_entry(std::mt19937& random) {
    static const char* const calls[] = {"", "H", "HA5", "HA5AB", "hg\xE1rt"};
    EntryState entry;
    entry.values["mode"] = random() % 2 ? "SSB" : "CW";
    entry.values["multiplier"] = std::to_string(random() % 3);
    entry.values["callsign"] = calls[random() % 5];
    if (random() % 2) {
        entry.values["real_time"] = "1";
        entry.values["saved_real_time"] = "2026-12-16/12:00:0" + std::to_string(random() % 10);
    }
    return entry;
}

// A change the operator could make to the model as it stands.
inline Change random_change(std::mt19937& random, const SessionModel& model) {
    Change change;
    const std::size_t size = model.log.size();
    const auto roll = random() % 100;
    if (roll < 40 || (size == 0 && roll < 75)) {
        change.kind = ChangeKind::add;
        change.line = pooled_line(random);
    } else if (roll < 55) {
        change.kind = ChangeKind::remove;
        change.position = random() % size;
    } else if (roll < 75) {
        change.kind = ChangeKind::overwrite;
        change.position = random() % size;
        change.line = pooled_line(random);
    } else if (roll < 80) {
        change.kind = random() % 3 ? ChangeKind::replace_all : ChangeKind::load;
        const std::size_t count = random() % 120;
        for (std::size_t i = 0; i < count; ++i) {
            change.lines.push_back(pooled_line(random));
        }
        change.station = random_station(random);
        change.log_file = "/home/op/Vardex/LOG/contest-" + std::to_string(random() % 4) + ".log";
    } else if (roll < 88) {
        change.kind = ChangeKind::set_station;
        change.station = random_station(random);
    } else if (roll < 91) {
        change.kind = ChangeKind::set_entry;
        change.entry = random_entry(random);
    } else if (roll < 94) {
        change.kind = random() % 2 ? ChangeKind::mark_saved : ChangeKind::mark_loaded;
        change.log_file = "/home/op/Vardex/LOG/\xE1rp\xE1" + std::to_string(random() % 4) + ".log";
    } else {
        static const ChangeKind kinds[] = {ChangeKind::begin_session, ChangeKind::mark_clean_end,
                                           ChangeKind::set_map_open};
        change.kind = kinds[random() % 3];
        change.map_open = random() % 2 != 0;
    }
    return change;
}

} // namespace vardex::testing
