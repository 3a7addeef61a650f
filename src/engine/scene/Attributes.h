#pragma once

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A mistake in a layout file. The message begins with the file and line.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The attributes of one element of a layout. An empty value counts as not given.
///
/// A number may be a sum without blanks, in which W and H are the screen's size ("H/2-40"). A `Vec2` is two numbers,
/// or one for both. A colour is "#rrggbb", "#rrggbbaa" or four numbers. An enumerator is its name in any letter case.
class Attributes {
public:
    struct Entry {
        std::string name;
        std::string value;
        std::string place;           ///< Where the value was written: "file:line, attribute".
        bool lacksParameter = false; ///< A template made it with a parameter that was left empty.
        mutable bool wasRead = false;
    };

    Attributes() = default;
    /// `origin` is "file:line".
    explicit Attributes(std::string origin) : origin(std::move(origin)) {}

    void Set(std::string_view name, std::string value);
    /// Keeps where the value was written.
    void Set(Entry entry);
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::vector<Entry>& Entries() const { return entries; }
    const std::string& Origin() const { return origin; }
    /// Where the value of an attribute was written, for messages about what it names: "file:line, attribute", which
    /// for a template's parameter is the place of the `use` that gave it. Nothing for a value that a template made
    /// with a parameter left empty, as a template read alone does: such a value names nothing yet.
    std::optional<std::string> Place(std::string_view name) const;

    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        Read(name, fallback);
        return fallback;
    }

    /// Leaves `value` as it is when the attribute is not given.
    template <class T>
    void Read(std::string_view name, T& value) const {
        if (const std::string* text = Find(name); text && !Parse(*text, value))
            Fail("cannot read " + std::string(name) + "=\"" + *text + "\"");
    }

    /// Fails for an attribute that nothing has asked for, which is usually a misspelt one.
    void RequireAllRead() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const std::string* Find(std::string_view name) const;

    static bool Parse(const std::string& text, std::string& value);
    static bool Parse(const std::string& text, bool& value);
    static bool Parse(const std::string& text, int& value);
    static bool Parse(const std::string& text, float& value);
    static bool Parse(const std::string& text, Vec2& value);
    static bool Parse(const std::string& text, Color& value);
    static bool Parse(const std::string& text, std::vector<std::string>& value);
    static bool Parse(const std::string& text, const EnumTable& table, int& value);

    template <NamedEnum E>
    static bool Parse(const std::string& text, E& value) {
        int number = 0;
        if (!Parse(text, EnumTable::Of<E>(), number)) return false;
        value = static_cast<E>(number);
        return true;
    }

    template <class T>
    static bool Parse(const std::string& text, std::optional<T>& value) {
        return Parse(text, value.emplace());
    }

    /// A list of values that are one word each.
    template <class T>
    static bool Parse(const std::string& text, std::vector<T>& values) {
        std::vector<std::string> words;
        Parse(text, words);
        values.clear();
        for (const std::string& word : words)
            if (!Parse(word, values.emplace_back())) return false;
        return true;
    }

    std::string origin;
    std::vector<Entry> entries;
};

} // namespace engine
