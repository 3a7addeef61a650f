#include "events/Gorvenne_PayConfig.h"

#include "events/tables/GiftJson.h"

namespace {

struct Row {
    std::string productId;
    int actionId = 0;
    int bundleType = -1;
    bool isDark = false;
};

std::vector<Row> rows;

Row Find(auto Row::*field, const auto& value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? Row{} : *found;
}

} // namespace

void Gorvenne_PayConfig::Init() {
    using namespace GiftJson;
    rows.clear();
    for (const Json& row : LoadArray("data/PayDB"))
        rows.push_back({TextAt(row, "payGameName"), IntAt(row, "action_id"), IntAt(row, "bundleType"),
                        TextAt(row, "isDark") == "true"});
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
