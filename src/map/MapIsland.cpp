/*
 * Dresses one island of the map for a stage, taking light or dark art from the current mode and
 * muted colours while the stage is locked. `Show` sets the picture, the faders and the completion
 * text, then hands over to `ShowTitle` and `DisplayEnemies`. It can be called again for another
 * stage, as the figures are a pool made once in `Wake` and reused.
 */
#include "map/MapIsland.h"

#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(MapIsland);

namespace {

constexpr Color kCompletionColor = Color::Bytes(205, 190, 225);
constexpr Color kLockedLabelColor = Color::Bytes(125, 110, 144);
constexpr int kIdleFramesPerSecond = 7;
constexpr int kFigureShift = 20;

} // namespace

void MapIsland::Wake() {
    enemies = Core::Duplicate(enemies.front(), Tuning::MaxEnemies, true);
}

void MapIsland::Show(Enums::StageType stage) {
    const bool dark = StateManager::DarkMode;
    const bool unlocked = UI_ZonePopup::IsUnlocked(stage);
    sprite->ShowAtNativeSize(ToString(stage) + (dark ? "_Stage_Dark" : "_Stage"));
    // Only the tint changes here; the alpha is carried over because `Place` and the map's fades
    // own it.
    sprite->color = (unlocked ? Color::White : UI_ZonePopup::outIslandColor).WithAlpha(sprite->Alpha());
    lock->SetActive(!unlocked);
    lightFader->SetAlpha(dark ? 0 : 1);
    darkFader->SetAlpha(dark ? 1 : 0);

    percentageLabel->color = unlocked ? kCompletionColor : kLockedLabelColor;
    percentageLabel->SetText(
        unlocked ? LanguageManager::Get("percent", {RoundToInt(LevelDB::GetStageCompletion(stage) * 100)})
                 : LanguageManager::Get("locked"));
    ShowTitle(stage);
    // Chapter progress is the index of the last open chapter, so a progress of 2 in an unlocked
    // stage means three figures.
    DisplayEnemies(stage, UserProfile::GetChapterProgress(stage, Enums::ModeType::Current) + (unlocked ? 1 : 0));
}

void MapIsland::ShowTitle(Enums::StageType stage) {
    const std::vector<Color>& colors = UI_ZonePopup::Instance->TitleColors();
    // Each stage has three colours in a row, for face, outline and plate: stage 2 uses entries 6,
    // 7 and 8.
    const int first = 3 * ToInt(stage);
    zoneLabel->SetText(LevelManager::GetStageName(stage, StateManager::DarkMode));
    zoneLabel->color = colors.at(first);
    zoneLabel->outlineColor = colors.at(first + 1);
    titlePlate->color = colors.at(first + 2);
    // The plate is drawn at twice the label's scale; its tails stick out beyond the 30.
    titlePlate->SetWidth(std::max(titlePlate->Get<Sprite>()->NativeSize().x, zoneLabel->PrintedSize().x / 2 + 30 + 36));
}

void MapIsland::DisplayEnemies(Enums::StageType stage, int count) {
    for (int k = 0; k < std::ssize(enemies); ++k) {
        enemies[k]->SetActive(k < count);
        if (k >= count) continue;

        const EnemyData& species = *EnemyDB::GetEnemyData(Enums::EnemyType{15 * ToInt(stage) + 3 * k});
        const std::string frames = species.IdleFrames(StateManager::DarkMode);
        enemies[k]->Restart(frames, kIdleFramesPerSecond, true);
        Node& figure = enemies[k]->GetNode();
        // A figure is placed by its lower left corner, drawn back by half its width.
        if (const Ref<Sprite>& picture = enemies[k]->sprite; picture->HasSprite(frames + "00")) {
            // The positions for one figure come first, then those for two, and so on, so a group
            // of `count` starts after count * (count - 1) / 2 others. Three figures use entries 3,
            // 4 and 5. An index past the end falls back to entry 0.
            const size_t spot = k + count * (count - 1) / 2;
            const Vec2 anchor = positions[spot < positions.size() ? spot : 0]->position;
            figure.position =
                anchor + Vec2{static_cast<float>(kFigureShift - TruncateToInt(picture->NativeSize().x) / 2), 0};
        }
        // The first chapter's figure gets the greatest depth and the last one gets 1.
        figure.depth = count - k;
    }
}

void MapIsland::Place(float height, float alpha) {
    // Running tweens are finished before the values are set, or they would go on and overwrite
    // them.
    Tweens::Complete(moverY);
    Tweens::Complete(sprite);
    moverY->position.y = height;
    sprite->SetAlpha(alpha);
}
