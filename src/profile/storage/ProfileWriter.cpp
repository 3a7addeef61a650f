#include "profile/storage/ProfileFormat.h"

namespace profile {
namespace {

/// The whole profile is written on every change, so this appends to one buffer and builds no JSON tree. Values are
/// made of names and numbers only, which need no escaping.
class Writer {
public:
    Writer() {
        constexpr size_t kLateGameBytes = 16 * 1024;
        text.reserve(kLateGameBytes);
    }

    void operator()(std::string_view key, const auto& member) {
        Put(text.empty() ? "{\"" : ", \"", key, "\":\"");
        Write(member);
        Put("\"");
    }

    std::string Finish() { return std::move(text += '}'); }

private:
    void Put(const auto&... pieces) { (Write(pieces), ...); }

    void Join(const auto& elements, std::string_view separator, auto writeElement) {
        bool first = true;
        for (const auto& element : elements) {
            if (!std::exchange(first, false)) Put(separator);
            writeElement(element);
        }
    }

    /// A JSON array of strings, inside a JSON string.
    void Array(const auto& elements, auto writeElement) {
        Put("[ ");
        Join(elements, ", ", [&](const auto& element) {
            Put("\\\"");
            writeElement(element);
            Put("\\\"");
        });
        Put(" ]");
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
    void Write(DeckList deck) { Put(deck.heroes); }
    void Write(ChapterList chapters) { Put(chapters.byStage); }

    void Write(NumberArray list) {
        Array(list.numbers, [&](int number) { Put(number); });
    }

    template <class Key>
    void Write(const OrderedMap<Key, int>& counts) {
        Array(counts, [&](const auto& entry) { Put(entry.first, ",", entry.second); });
    }
    void Write(CountArray map) { Put(map.counts); }

    void Write(const OrderedMap<int, UserProfile::HeroProgress>& heroes) {
        Array(heroes, [&](const auto& hero) { Put(hero.first, ",", hero.second.Stars, ",", hero.second.Level, ","); });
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

    void Write(LevelText levels) {
        int position = 0;
        for (const auto& [stage, records] : levels.stages) {
            for (; position < ToInt(stage); ++position) Put("/");
            for (const auto& record : records) Put(",", record->Stars, ",", record->DropAvailable, "_");
        }
    }

    void Write(MarketText market) {
        Join(market.slots, "/",
             [&](const MarketItemPtr& slot) { Put(",", ToInt(slot->Type), ",", slot->Index, ",", slot->Consumed); });
    }

    std::string text;
};

} // namespace

std::string WriteProfile() {
    Writer writer;
    ForEachKey(writer);
    return writer.Finish();
}

} // namespace profile
