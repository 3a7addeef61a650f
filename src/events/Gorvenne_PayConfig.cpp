#include "events/Gorvenne_PayConfig.h"

#include "data/Enums.h"
#include "engine/services/ContentError.h"
#include "events/Purchaser.h"
#include "events/tables/GiftJson.h"

namespace {

struct Row {
    std::string productId;
    int actionId = 0;
    int bundleType = -1;
    bool isDark = false;
};

std::vector<Row> rows;

constexpr std::string_view kPath = "data/PayDB";

/// A product's number for the store, and what it sells: gems, or one of the kinds of bundle.
const GiftJson::Number kNumbers[] = {{"action_id", 1, 99'999, true},
                                     {"bundleType", 0, ToInt(Enums::BundleTypes::DailyTimePay), true}};

/// Why the row's product, its kind or its campaign is not one that the store sells; empty when it is. The key at fault
/// goes into `key`.
std::string ProductProblem(const GiftJson::Json& row, std::string& key) {
    const std::string productId = GiftJson::TextAt(row, key = "payGameName");
    const std::optional<Enums::BundleTypes> kind = Purchaser::KindOf(productId);
    if (!row.contains(key) || !row[key].is_string() || !kind)
        return fmt::format("{} is no product that the game sells", Abridged(row.value(key, GiftJson::Json()).dump()));
    if (GiftJson::IntAt(row, key = "bundleType") != ToInt(*kind))
        return fmt::format("{} sells {}, not {}", productId, ToString(*kind), Abridged(row[key].dump()));
    if (!row.contains(key = "isDark") || !row[key].is_boolean())
        return fmt::format("{} is not true or false", Abridged(row.value(key, GiftJson::Json()).dump()));
    if (row[key].get<bool>() != Purchaser::IsDarkProduct(productId))
        return fmt::format("{} {} of the dark campaign", productId, row[key].get<bool>() ? "is not" : "is");
    return "";
}

/// A row that the orders could not be matched to is reported with its line and key, as the gift tables' are.
void Check(const GiftJson::Json& row, size_t index) {
    std::string key;
    std::string problem;
    for (const GiftJson::Number& number : kNumbers) {
        key = number.key;
        problem = GiftJson::NumberProblem(row, number);
        if (!problem.empty()) break;
    }
    if (problem.empty()) problem = ProductProblem(row, key);
    if (problem.empty()) return;
    const std::string sentence = fmt::format("{}, line {}, key \"{}\": {}", Resources::FileOf(kPath, ".json").string(),
                                             GiftJson::LineOfEntry(kPath, index), key, problem);
    if (StrictContent::IsOn()) throw ContentError(sentence);
    Log::Error(sentence);
}

Row Find(auto Row::*field, const auto& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? Row{} : *found;
}

} // namespace

void Gorvenne_PayConfig::Init() {
    using namespace GiftJson;
    rows.clear();
    const Json table = LoadArray(kPath);
    for (size_t index = 0; index < table.size(); ++index) {
        const Json& row = table[index];
        if (row.is_object()) Check(row, index);
        rows.push_back({TextAt(row, "payGameName"), IntAt(row, "action_id"), IntAt(row, "bundleType"),
                        TextAt(row, "isDark") == "true"});
    }
}

int Gorvenne_PayConfig::GetPayIDByPayName(std::string_view productId) {
    return Find(&Row::productId, productId).actionId;
}

std::string Gorvenne_PayConfig::GetPayGameNameByPayID(int actionId) {
    return Find(&Row::actionId, actionId).productId;
}

int Gorvenne_PayConfig::GetPayBundleTypeByPayID(int actionId) {
    return Find(&Row::actionId, actionId).bundleType;
}

bool Gorvenne_PayConfig::GetPayIsDarkeByPayID(int actionId) {
    return Find(&Row::actionId, actionId).isDark;
}
