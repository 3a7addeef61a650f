#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` that knows its names: NAMED_ENUM(Suit, Hearts, Spades = 4). Values are plain decimals.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) {                                                \
        return #__VA_ARGS__;                                                                                           \
    }

/// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                                                                   \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    friend constexpr std::string_view EnumDeclaration(Name) {                                                          \
        return #__VA_ARGS__;                                                                                           \
    }

namespace engine {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(int value) const;
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view text) const;

private:
    std::vector<Entry> entries;
};

/// The value's name, or its decimal number if it has none.
template <NamedEnum E>
std::string ToString(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// Reads a name (exact case) or any decimal number, named or not.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool HasName(E value) {
    return EnumTable::Of<E>().Find(static_cast<int>(value)) != nullptr;
}

/// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

} // namespace engine
