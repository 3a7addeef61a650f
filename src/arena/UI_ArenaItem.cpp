/*
 * Fills in one floor of the arena ladder. Init stamps the floor's index, boss mark and state into
 * its LevelData record, picks the prize picture, and lets ShowState and ShowCost style the node
 * from that record. Both read what Init has just written, so they run last.
 */
#include "arena/UI_ArenaItem.h"

#include "data/Core.h"
#include "data/LanguageManager.h"
#include "profile/UserProfile.h"

using Enums::FloorState;

REGISTER_COMPONENT(UI_ArenaItem);

namespace {

constexpr float kBossWidth = 132;
constexpr int kKeyGap = 30;
constexpr Color kBossLabelColor{0.9f, 0.75f, 1, 1};
constexpr Color kCompletedLabelColor = Color::Bytes(86, 139, 80);

} // namespace

std::string UI_ArenaItem::GetDropName(const LevelData& floor) {
    if (floor.ArenaDrop != Enums::ItemType::ArenaChest) return "gift_icon_arena";
    return floor.IsBoss() ? "skull_chest_final" : "skull_chest";
}

void UI_ArenaItem::Init(LevelPtr floor, int index, bool isboss) {
    const int reached = UserProfile::ArenaLevelProgress();
    FloorData = floor;
    floor->ArenaIndex = index;
    // Only a mark: the battle picks the boss by the arena's number.
    floor->BossType = isboss ? Enums::EnemyType::ArenaBear : Enums::EnemyType::None;
    // With a progress of 3, indices 0 to 2 are Completed, 3 is Current and the rest are Locked.
    // Once the progress equals the floor count, none is Current.
    floor->ArenaState = index == reached  ? FloorState::Current
                        : index < reached ? FloorState::Completed
                                          : FloorState::Locked;

    FloorLabel->SetText(LanguageManager::Get("arena_floor", {index + 1}));
    ItemSprite->ShowAtNativeSize(GetDropName(*floor));
    // Must follow the change of picture, since it measures the new one: a width of 200 in a parent
    // 100 wide gives a scale of 0.5.
    ItemSprite->SetScale(ItemSprite->Parent()->Width() / ItemSprite->Width());
    ShowState();
    ShowCost();
}

void UI_ArenaItem::ShowState() {
    // A boss floor keeps the same look in every state; only the fade of its cost tells whether it
    // is current.
    if (FloorData->IsBoss()) {
        Background->color = BgColors.at(kBoss);
        Background->SetWidth(kBossWidth);
        CostFader->SetAlpha(FloorData->ArenaState == FloorState::Current ? 1 : 0.35f);
        FloorLabel->color = kBossLabelColor;
        return;
    }
    switch (FloorData->ArenaState) {
    case FloorState::Completed:
        Background->color = BgColors.at(kCompleted);
        Checkmark->SetActive(true);
        ItemSprite->SetAlpha(0.3f);
        FloorLabel->color = kCompletedLabelColor;
        FloorLabel->outline = 0;
        CostFader->SetAlpha(0);
        break;
    case FloorState::Current:
        Tint(Background, BgColors.at(kCurrent), BgColors.at(kCurrentPulse), 0.5f).Loops(Tween::kForever, Loop::Yoyo);
        break;
    case FloorState::Locked:
        Background->color = BgColors.at(kLocked);
        ItemSprite->color = Color::Grey;
        FloorLabel->color = Color::Grey.WithAlpha(0.5f);
        CostFader->SetAlpha(0.25f);
        break;
    }
}

void UI_ArenaItem::ShowCost() {
    if (FloorData->EnergyCost < 2) return;
    const std::vector<Ref<Sprite>> keys = Core::Duplicate(KeySprite, FloorData->EnergyCost, true);
    Core::ArrayArray(keys, kKeyGap);
    if (FloorData->ArenaState != FloorState::Current) return;
    // Keys the player lacks turn red: with 1 held and a cost of 3, keys[1] and keys[2] do. With
    // enough held, the loop does not run.
    for (int i = UserProfile::ArenaKeys(); i < std::ssize(keys); ++i) keys[i]->color = Color::Red;
}
