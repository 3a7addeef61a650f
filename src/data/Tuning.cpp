#include "data/Tuning.h"

#include <limits>

using Enums::HeroTier;
using Enums::ItemType;

#define FIXED(type, name, ...) decltype(Tuning::name) Tuning::name = __VA_ARGS__;
#define REMOTE_AS(key, ...) FIXED(__VA_ARGS__)
#include "data/TuningValues.inc"

OrderedMap<std::string, int> Tuning::NowLevelData{{"page", 0}, {"chapter", 0}, {"level", 0}};

OrderedMap<HeroTier, Tuning::IntList> Tuning::FigBundleTierPackagesMinMax{
    {HeroTier::Common, {3, 5}}, {HeroTier::Rare, {3, 10}}, {HeroTier::Epic, {4, 15}}, {HeroTier::Legendary, {8, 20}}};

OrderedMap<ItemType, ArenaOfferData::ArrayTable> Tuning::ArenaShopStats{
    {ItemType::Energy, {{30, 80}, {300, 800}}},
    {ItemType::Token, {{5, 5, 5, 5, 5}, {300, 400, 500, 600, 700}}},
    {ItemType::Figurine, {{2, 2, 2, 2, 2}, {2000, 3000, 10000, 20000, 40000}}},
    {ItemType::Spice, {{3, 3, 3, 3, 3}, {100, 200, 300, 500, 700}}},
    {ItemType::Evo, {{5, 5, 5, 5, 5, 5}, {500, 700, 900, 1500, 2000, 3000}}},
    {ItemType::Material, {{2, 2, 2}, {400, 800, 4000}}}};

namespace {

/// How far past its table's value a remote number may go. A balance value is tuned, not replaced: one a hundred times
/// its own, or past a hundred where the table's is below one, is a mistake of the service, and sums and products of
/// such values would leave the range that the game counts in.
constexpr double kRemoteHeadroom = 100;

/// The value stays as it was.
void Refuse(std::string_view key, std::string_view why, const auto& kept) {
    RemoteSettings::Refuse(key, fmt::format("{}, and {} is kept", why, kept));
}

/// A remote number outside what its row allows would leave the game dividing by zero, waiting for nothing, naming
/// what is not there or counting past its range; a value of another kind has no number to take.
template <class Number>
void Refresh(std::string_view key, Number& value, Number table, double lowest = 0,
             double highest = std::numeric_limits<double>::max()) {
    const std::optional<double> number = RemoteSettings::GetNumber(key);
    if (!number) {
        if (RemoteSettings::HasKey(key))
            Refuse(key, fmt::format("{} is not a number", RemoteSettings::Written(key)), value);
        return;
    }
    highest = std::min(highest, kRemoteHeadroom * std::max(1.0, std::abs(static_cast<double>(table))));
    const bool fits = std::abs(*number) <= std::numeric_limits<Number>::max();
    // As the game would see it, so that a fraction taken for a whole number is judged as what it becomes.
    const double taken = fits ? static_cast<double>(static_cast<Number>(*number)) : *number;
    if (fits && taken >= lowest && taken <= highest) {
        value = static_cast<Number>(*number);
        return;
    }
    Refuse(key, fmt::format("{} is out of its range", *number), value);
}

void Refresh(std::string_view key, std::string& value, const std::string&) {
    if (const std::optional<std::string> text = RemoteSettings::GetText(key))
        value = *text;
    else if (RemoteSettings::HasKey(key))
        Refuse(key, fmt::format("{} is not a text", RemoteSettings::Written(key)), fmt::format("\"{}\"", value));
}

} // namespace

void Tuning::Init() {
    static Object subscriber;
    RemoteSettings::Updated.Unsubscribe(&subscriber);
    RemoteSettings::Updated.Subscribe(&subscriber, HandleRemoteUpdate);

#define FIXED(type, name, ...) name = __VA_ARGS__;
#define REMOTE_AS(key, ...) FIXED(__VA_ARGS__)
#include "data/TuningValues.inc"

    HandleRemoteUpdate();
    ResetTimerValues();
}

void Tuning::HandleRemoteUpdate() {
#define FIXED(...)
#define REMOTE_AS(key, type, name, ...) Refresh(key, name, type(__VA_ARGS__));
#define REMOTE_WITHIN(key, lowest, highest, type, name, ...) Refresh(key, name, type(__VA_ARGS__), lowest, highest);
#include "data/TuningValues.inc"
}

void Tuning::ResetTimerValues() {
    TimerLength = TimerLengthDefault;
    TimerIncremental = TimerIncrementalDefault;
}

std::string Tuning::DebugLoad() {
    const std::string text = DebugLoad1 + DebugLoad2 + DebugLoad3 + DebugLoad4 + DebugLoad5 + DebugLoad6 + DebugLoad7;
    Log::Info("REMOTE: " + text);
    return text;
}
