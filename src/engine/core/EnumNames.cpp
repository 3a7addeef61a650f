/*
 * Splits an enum's declaration text into pairs of name and value, then looks them up in either
 * direction by scanning, with a shortcut by index.
 */
#include "engine/core/EnumNames.h"

#include "engine/core/Text.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int value = 0;
    for (const std::string& enumerator : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(enumerator, '=');
        // An explicit value restarts the count: "Hearts, Spades = 4, Clubs" gives 0, 4 and 5. If
        // ParseInt gives nothing, value() throws.
        if (sides.size() > 1) value = ParseInt(sides[1]).value();
        if (const std::string_view name = Trim(sides[0]); !name.empty())
            entries.push_back({std::string(name), value++});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    // Without explicit values each value equals its index, so no scan is needed.
    if (value >= 0 && value < std::ssize(entries) && entries[value].value == value) return &entries[value];
    for (const Entry& entry : entries)
        if (entry.value == value) return &entry;
    return nullptr;
}

std::string EnumTable::NameOf(int value) const {
    const Entry* entry = Find(value);
    return entry ? entry->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view text) const {
    text = Trim(text);
    for (const Entry& entry : entries)
        if (entry.name == text) return entry.value;
    return ParseInt(text);
}

} // namespace engine
