/*
 * Keeps its entries in one vector and finds a key by walking it from the front; the other look-ups
 * build on Find. Pointers, references and iterators lead into that vector, so an insertion or a
 * removal may leave them dangling.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that iterates in insertion order. Look-ups are linear, and inserting moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    // Takes the entries as given, without merging equal keys: Find then sees the first of them,
    // and Remove erases them all.
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    const Value* Find(const Key& key) const {
        for (const Entry& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    // Casting const away is sound, since this overload is chosen only for a map that is not const.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Reads without creating the entry.
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("no such key in the map");
    }

    // An absent key is added at the end with an empty value, such as 0 for an int, so even reading
    // this way can grow the map.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const Key& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Order counts: the same entries inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

} // namespace engine
