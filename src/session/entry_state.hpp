#pragma once

#include <map>
#include <string>

namespace vardex {

// What the operator had in the entry line when the store last heard of it: named values as bytes
// (mode, multiplier, the fields of a QSO being typed...). The store keeps them; the program names
// them.
struct EntryState {
    std::map<std::string, std::string> values;

    bool operator==(const EntryState&) const = default;
};

} // namespace vardex
