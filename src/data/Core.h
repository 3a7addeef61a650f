#pragma once

#include "engine/Engine.h"

#include <string>
#include <string_view>
#include <vector>

/// The game's ways of writing numbers, times and lists, and of finding, copying and lining up nodes.
namespace Core {

/// Notes for a developer with a debugger; they are written nowhere.
inline void Log(std::string_view, const auto&...) {}
inline void LogWarning(std::string_view, const auto&...) {}
inline void LogError(std::string_view, const auto&...) {}

// The abbreviations are the same in every language, with a point before the tenths and no separators: "1.5K",
// "1000.0K". Whole amounts group their thousands as the player's language does.

/// 1500 is "1.5K", or "1K" without the decimal.
std::string ConvertIntToAbbreviatedString(int number, bool showDecimal);
/// The numbers that float over fighters: "999", "1.5K", "20K", "2.5M".
std::string AbbreviateDamage(int number);
/// An amount of currency, or any whole number that a player reads: "12,500" in English, "12.500" in German, "12 500"
/// in French, with a no-break space.
std::string GroupThousands(std::int64_t number);
/// A price in real money, in the language's own order round its sign: "¥1000", "1000 ¥". Its digits stand ungrouped
/// in every language, as a payment tier's progress "(30/1000)" beside it writes them.
std::string MoneyPrice(std::int64_t price);
/// An amount for a counter that has no room for all its digits: "999", "12.5K", "2.1B". The tenths are cut, not
/// rounded, so that a balance never reads more than is held.
std::string ShortAmount(std::int64_t number);
/// Shows `full`, or `shortened` where the label would have to shrink to hold `full`, as a count of "2.1B/3" in place
/// of "2147483647/3".
void SetAmountText(Label& label, const std::string& full, const std::string& shortened);
/// "00:59", "1:00:00", and beyond two days "2:05:03:07".
std::string TimerFromSeconds(int seconds);
/// "00:00:59", "25:01:01", "100:00:00": at least two digits each, the hours never turned into days, and never below 0.
std::string HoursMinutesSeconds(std::int64_t seconds);
/// Written with "|" for the letter I.
std::string ToRoman(int number);
std::string ChangeFirstLetterToUppercase(std::string input);

/// "3,1,4".
std::string ConvertIntArrayToString(const std::vector<int>& values);
/// Throws std::invalid_argument for a part that is not an integer.
std::vector<int> GetIntArrayFromString(std::string_view data);

// Searches go depth first and take in `parent` itself. An absent parent finds nothing.

Ref<Node> FindObject(NodeArg parent, std::string_view name);

template <class T>
Ref<T> FindComponent(NodeArg parent, bool includeParent = true) {
    if (!parent) return {};
    if (const Ref<T> own = parent->Get<T>(); own && includeParent) return own;
    for (const auto& child : parent->OwnedChildren())
        if (const Ref<T> found = FindComponent<T>(*child)) return found;
    return {};
}

template <class T>
Ref<T> FindComponentUnder(NodeArg parent, std::string_view name) {
    return FindComponent<T>(FindObject(parent, name));
}

/// Leaves out the nodes that are tagged "Ignore", but not their children.
template <class T>
std::vector<Ref<T>> FindAllComponents(NodeArg parent) {
    if (!parent) return {};
    std::vector<Ref<T>> all = parent->GetAll<T>();
    std::erase_if(all, [](const Ref<T>& found) { return NodeArg(found)->tag == "Ignore"; });
    return all;
}

template <class T>
Ref<T> GetOrAddComponent(NodeArg target) {
    if (!target) return {};
    const Ref<T> own = target->Get<T>();
    return own ? own : target->AddComponent<T>();
}

/// A copy of a node, or of a component's node, in the same place under the same parent.
template <class T>
Ref<T> Duplicate(const Ref<T>& original) {
    return NodeArg(original)->Clone()->template Require<T>();
}

/// `amount` of them, of which the first is the original if `inclusive`. Copies of a node come at least one at a time;
/// copies of a component's node come exactly `amount` at a time.
template <class T>
std::vector<Ref<T>> Duplicate(const Ref<T>& original, int amount, bool inclusive) {
    if constexpr (!std::derived_from<T, Component>) amount = std::max(amount, 1);
    std::vector<Ref<T>> all;
    if (inclusive) all.push_back(original);
    while (std::ssize(all) < amount) all.push_back(Duplicate(original));
    return all;
}

/// Spreads nodes that lie on one spot into a row to the right, `offset` apart.
template <class T>
void AlignArray(const std::vector<Ref<T>>& row, int offset) {
    for (int i = 1; i < std::ssize(row); ++i) NodeArg(row[i])->position.x += i * offset;
}

/// The same, and moves their parent left so that the row is centred.
template <class T>
void ArrayArray(const std::vector<Ref<T>>& row, int offset) {
    if (row.empty()) return;
    AlignArray(row, offset);
    const Ref<Node> parent = NodeArg(row.front())->Parent();
    parent->position.x -= TruncateToInt(parent->scale.x * ((std::ssize(row) - 1) * offset / 2));
}

/// A new sprite without a picture. `position` is in the parent's space if `localPos`, else in world units.
Ref<Sprite> CreateUIElement(std::string name, NodeArg parent, Vec2 position, bool localPos);

/// For a caption that is drawn by several labels at once.
void RenameLabelArray(const auto& labels, const std::string& text) {
    for (const auto& label : labels) label->SetText(text);
}

void ReActiveArray(const auto& labels, bool value) {
    for (const auto& label : labels) label->SetActive(value);
}

} // namespace Core
