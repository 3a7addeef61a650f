/*
 * Keeps the queue of unopened chests as one line of text in the preferences, oldest first. Nothing
 * is cached: each call parses the text afresh, and Add and RemoveFirst write the whole list back.
 */
#include "profile/OwedChests.h"

namespace {

/// Holds words such as "Dark:ShopGem".
constexpr std::string_view kKey = OwedChests::Key;

std::vector<OwedChests::Chest> Read() {
    std::vector<OwedChests::Chest> chests;
    for (const std::string& word : Words(Preferences::GetString(kKey))) {
        const std::vector<std::string> fields = Split(word, ':');
        const std::optional kind = ParseEnum<Enums::ChestTypes>(fields.back());
        // Words of another or unreadable kind are skipped here, and so vanish from the store at
        // the next write.
        if (kind == Enums::ChestTypes::ShopGem || kind == Enums::ChestTypes::ShopSuperGem)
            chests.push_back({fields.front() == "Dark", *kind});
    }
    return chests;
}

void Write(const std::vector<OwedChests::Chest>& chests) {
    std::string text;
    // Two chests become "Dark:ShopGem Light:ShopSuperGem" once the last space is trimmed.
    for (const auto& [isDark, kind] : chests) text += fmt::format("{}:{} ", isDark ? "Dark" : "Light", ToString(kind));
    Preferences::SetString(kKey, std::string(Trim(text)));
}

} // namespace

void OwedChests::Add(Chest chest) {
    std::vector<Chest> chests = Read();
    chests.push_back(chest);
    Write(chests);
}

std::optional<OwedChests::Chest> OwedChests::First() {
    const std::vector<Chest> chests = Read();
    return chests.empty() ? std::nullopt : std::optional(chests.front());
}

void OwedChests::RemoveFirst() {
    std::vector<Chest> chests = Read();
    if (!chests.empty()) chests.erase(chests.begin());
    Write(chests);
}
