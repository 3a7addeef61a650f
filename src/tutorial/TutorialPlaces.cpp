/*
 * Reads screen positions off the live stall, map popup and results popup for tutorial scripts to
 * aim at, and makes a chosen Forest level the current one before wrapping it for display.
 */
#include "tutorial/TutorialPlaces.h"

#include "data/tables/LevelDB.h"
#include "fx/results/UI_ResultsPopup.h"
#include "map/UI_ZonePopup.h"
#include "town/UI_Store.h"

namespace TutorialPlaces {

Vec2 Middle(const UI_Store& stall) {
    return stall.storeWidget->StoreSprite->ScreenPosition() + Vec2(0, 150);
}

Vec2 MapButton() {
    return UI_ZonePopup::Instance->GetNode().Child("mainButton")->ScreenPosition();
}

Vec2 TokenPrize() {
    // With no results popup, or no visible token in it, this gives the zero vector, so a caller
    // cannot tell the two apart.
    if (!UI_ResultsPopup::Instance) return {};
    for (const Ref<Sprite>& sprite : UI_ResultsPopup::Instance->GetNode().GetAll<Sprite>())
        if (sprite->IsActiveInTree() && sprite->EffectiveAlpha() > 0 && sprite->SpriteName().starts_with("token_"))
            return sprite->ScreenPosition();
    return {};
}

Vec2 ChestButton() {
    return {0, -184};
}

LevelNodePtr ForestLevel(int index) {
    LevelDB::CurrentStage = Enums::StageType::Forest;
    LevelDB::CurrentLevelIndex = index;
    return std::make_shared<LevelNodeData>(
        LevelNodeData{.LevelIndex = index, .IsDropAvailable = true, .MyLevelData = LevelDB::GetCurrentSubLevel()});
}

} // namespace TutorialPlaces
