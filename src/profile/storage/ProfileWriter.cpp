#include "profile/storage/ProfileFormat.h"

namespace profile {
namespace {

/// For a JSON string: what the tables do not know is written as it was stored, which may hold anything.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            escaped += {'\\', c};
        else if (static_cast<unsigned char>(c) < ' ')
            escaped += fmt::format("\\u{:04x}", c);
        else
            escaped += c;
    }
    return escaped;
}

/// The whole profile is written on every change, so this appends to one buffer and builds no JSON tree. The values of
/// play are made of names and numbers only, which need no escaping.
class Writer {
public:
    Writer() {
        constexpr size_t kLateGameBytes = 16 * 1024;
        text.reserve(kLateGameBytes);
    }

    void operator()(std::string_view key, const auto& member) {
        static const StoredEntries kNone;
        const auto found = state._unknownEntries.find(key);
        unknown = found != state._unknownEntries.end() ? &found->second : &kNone;
        if (text.empty()) PutKeysAfter("");
        Put(text.empty() ? "{\"" : ", \"", key, "\":\"");
        Write(member);
        Put("\"");
        PutKeysAfter(key);
    }

    std::string Finish() { return std::move(text += '}'); }

private:
    void Put(const auto&... pieces) { (Write(pieces), ...); }

    /// The stored keys that this build does not know, which followed `key`, as they were stored.
    void PutKeysAfter(std::string_view key) {
        for (const StoredKey& stored : state._unknownKeys) {
            if (stored.after != key) continue;
            Put(text.empty() ? "{\"" : ", \"", Escaped(stored.name), "\":", stored.value);
        }
    }

    void Join(const auto& elements, std::string_view separator, auto writeElement) {
        bool first = true;
        for (const auto& element : elements) {
            if (!std::exchange(first, false)) Put(separator);
            writeElement(element);
        }
    }

    /// Goes over the elements of play with the key's stored entries that the tables do not know, each of those at
    /// the place where it was stored. `most` elements at most are written, those of play first.
    void Merge(const auto& elements, auto writeElement, auto writeStored, size_t most = SIZE_MAX) {
        const size_t room = most - std::min(most, static_cast<size_t>(std::ranges::distance(elements)));
        size_t written = 0, stored = 0;
        auto next = unknown->begin();
        const auto writeStoredUntil = [&](auto isDue) {
            for (; next != unknown->end() && isDue(*next); ++next)
                if (stored < room && writeStored(*next, written)) ++written, ++stored;
        };
        for (const auto& element : elements) {
            writeStoredUntil([&](const StoredEntry& entry) { return entry.position <= written; });
            writeElement(element, written++);
        }
        writeStoredUntil([](const StoredEntry&) { return true; });
    }

    /// A JSON array of strings, inside a JSON string. A stored entry is left out once play has its key.
    void Array(const auto& elements, auto writeElement, auto hasKey) {
        const auto item = [&](size_t position) { Put(position > 0 ? ", \\\"" : "\\\""); };
        Put("[ ");
        Merge(
            elements,
            [&](const auto& element, size_t position) {
                item(position);
                writeElement(element);
                Put("\\\"");
            },
            [&](const StoredEntry& entry, size_t position) {
                if (entry.key && hasKey(*entry.key)) return false;
                item(position);
                Put(Escaped(Escaped(entry.text)), "\\\"");
                return true;
            });
        Put(" ]");
    }
    void Array(const auto& elements, auto writeElement) {
        Array(elements, writeElement, [](int) { return false; });
    }

    void Write(const char* piece) { text += piece; }
    void Write(std::string_view piece) { text += piece; }
    void Write(int number) { text += fmt::format_int(number).c_str(); }
    void Write(bool flag) { Put(flag ? "True" : "False"); }
    void Write(DateTime instant) { Put(instant.ToString()); }
    void Write(NamedEnum auto value) { Put(ToString(value)); }

    template <class T>
    void Write(Ranged<T> number) {
        Put(static_cast<int>(number.value));
    }
    template <class T>
    void Write(Bounded<T> number) {
        Put(static_cast<int>(number.value));
    }

    template <class E>
    void Write(BitSet<E> set) {
        std::vector<E> members;
        int unnamed = ToInt(set.bits);
        for (E bit : EnumValues<E>()) {
            if ((unnamed & ToInt(bit)) == 0) continue;
            members.push_back(bit);
            unnamed &= ~ToInt(bit);
        }
        if (members.empty() || unnamed != 0) return Put(set.bits);
        Join(members, ", ", [&](E bit) { Put(bit); });
    }

    void Write(const std::vector<int>& numbers) {
        Join(numbers, ",", [&](int number) { Put(number); });
    }
    void Write(DeckList deck) {
        const auto comma = [&](size_t position) { Put(position > 0 ? "," : ""); };
        Merge(
            deck.heroes,
            [&](int hero, size_t position) {
                comma(position);
                Put(hero);
            },
            [&](const StoredEntry& entry, size_t position) {
                comma(position);
                Put(Escaped(entry.text));
                return true;
            },
            kDeckSize);
    }
    void Write(ChapterList chapters) { Put(chapters.byStage); }

    void Write(NumberArray list) {
        Array(list.numbers, [&](int number) { Put(number); });
    }

    template <class Key>
    void Write(const OrderedMap<Key, int>& counts) {
        Array(
            counts, [&](const auto& entry) { Put(entry.first, ",", entry.second); },
            [&](int key) { return counts.Contains(static_cast<Key>(key)); });
    }
    void Write(CountArray map) { Put(map.counts); }

    void Write(const OrderedMap<int, UserProfile::HeroProgress>& heroes) {
        Array(
            heroes, [&](const auto& hero) { Put(hero.first, ",", hero.second.Stars, ",", hero.second.Level, ","); },
            [&](int hero) { return heroes.Contains(hero); });
    }

    void Write(const std::vector<StorePtr>& stalls) {
        Array(stalls, [&](const StorePtr& stall) {
            Put(stall->Type, ",", stall->Stars(), ",", stall->StartingTime(), ",", stall->EnemyBubbles());
        });
    }

    void Write(const std::vector<ArenaOfferPtr>& offers) {
        Array(offers, [&](const ArenaOfferPtr& offer) {
            Put(offer->Price, ",", offer->Amount, ",", ToInt(offer->Type), ",", offer->ItemIndex, ",",
                offer->Purchased ? 1 : 0, ",", offer->TierArrayIndex, ",");
        });
    }

    /// A stage's stored levels that the tables do not know follow those of play, and stages that they do not know
    /// follow the open ones.
    void Write(LevelText levels) {
        size_t stages = levels.stages.empty() ? 0 : ToInt(levels.stages.rbegin()->first) + 1;
        if (!unknown->empty()) stages = std::max(stages, unknown->back().position + 1);
        auto next = unknown->begin();
        for (size_t position = 0; position < stages; ++position) {
            if (position > 0) Put("/");
            if (const auto stage = levels.stages.find(static_cast<Enums::StageType>(position));
                stage != levels.stages.end())
                for (const auto& record : stage->second) Put(",", record->Stars, ",", record->DropAvailable, "_");
            for (; next != unknown->end() && next->position == position; ++next) Put(Escaped(next->text));
        }
    }

    /// An empty slot is one that the tables did not know.
    void Write(MarketText market) {
        auto stored = unknown->begin();
        Join(market.slots, "/", [&](const MarketItemPtr& slot) {
            if (slot)
                Put(",", ToInt(slot->Type), ",", slot->Index, ",", slot->Consumed);
            else if (stored != unknown->end())
                Put(Escaped((stored++)->text));
        });
    }

    std::string text;
    /// The stored entries of the key being written that play does not know.
    const StoredEntries* unknown = nullptr;
};

} // namespace

std::string WriteProfile() {
    Writer writer;
    ForEachKey(writer);
    return writer.Finish();
}

} // namespace profile
