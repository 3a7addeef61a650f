/*
 * Sends rewards flying across the screen to the button or counter they belong to. ShowFlyingItemFX
 * shows the amount as a label for everything but figurines, then launches a group of pooled
 * particles, each driven by its own FlyReward coroutine. On landing, the coroutine pulses the
 * matching target, plays a sound and hides the particle. Token and figurine flights take their
 * icon and glow from the static FigData, so it must be set before launch.
 */
#include "fx/FXManager.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "arena/UI_ArenaFinalePopup.h"
#include "battle/Busy.h"
#include "data/ColorList.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/pooled/CollectionFXobj.h"
#include "fx/pooled/UI_CollectFeedback.h"
#include "fx/results/UI_ResultsPopup.h"

using Enums::ItemType;
using Enums::SoundClips;
using Enums::TileType;

namespace {

constexpr float kRewardWidth = 30;

bool ShowsHero(ItemType type) {
    return type == ItemType::Token || type == ItemType::Figurine;
}

Color GlowOf(ItemType type) {
    switch (type) {
    case ItemType::Token:
    case ItemType::Figurine: return ColorList::GetFontColor(FXManager::FigData->TileType);
    case ItemType::Gems:
    case ItemType::ArenaCoins: return ColorList::GetFontColor(TileType::Purple);
    case ItemType::XP: return ColorList::GetFontColor(TileType::Blue);
    case ItemType::Energy: return ColorList::GetFontColor(TileType::Red);
    case ItemType::DarkGold: return {0.9f, 0.9f, 1, 1};
    default: return ColorList::GetFontColor(TileType::Yellow);
    }
}

/// Nothing for a kind without an icon of its own.
std::optional<std::string> IconOf(ItemType type) {
    if (ShowsHero(type))
        return (type == ItemType::Token ? FXManager::FigData->TokenSprite() : FXManager::FigData->FigurineSprite());
    return UI_CollectFeedback::IconOf(type);
}

// A null screen is skipped, and the rest of the landing goes on as usual.
template <class Screen>
void Pulse(const Ref<Screen>& screen, void (Screen::*highlight)()) {
    if (screen) (*screen.*highlight)();
}

// The screen state is read at landing, not at launch: gems that land during Gameplay pulse the
// results popup, and otherwise the HUD.
void PulseTarget(ItemType type) {
    const bool inBattle = StateManager::ScreenState == Enums::ScreenState::Gameplay;
    switch (type) {
    case ItemType::Token:
    case ItemType::Figurine: return Pulse(UI_MainScreen::Instance, &UI_MainScreen::HighlightHeroesButton);
    case ItemType::Gold: return Pulse(UI_HUD::Instance, &UI_HUD::HighlightGold);
    case ItemType::DarkGold: return Pulse(UI_HUD::Instance, &UI_HUD::HighlightDarkGold);
    case ItemType::XP: return Pulse(UI_HUD::Instance, &UI_HUD::HighlightXP);
    case ItemType::Gems:
        if (inBattle) return Pulse(UI_ResultsPopup::Instance, &UI_ResultsPopup::HighlightGems);
        return Pulse(UI_HUD::Instance, &UI_HUD::HighlightGems);
    case ItemType::Energy:
        if (inBattle) return Pulse(UI_ResultsPopup::Instance, &UI_ResultsPopup::HighlightEnergy);
        return Pulse(UI_HUD::Instance, &UI_HUD::HighlightEnergy);
    case ItemType::ArenaCoins: return Pulse(UI_ArenaFinalePopup::Instance, &UI_ArenaFinalePopup::HighlightCollection);
    default: return;
    }
}

} // namespace

void FXManager::ShowFlyingItemFX(Vec2 startPos, Vec2 endPos, int amount, ItemType type) {
    if (type != ItemType::Figurine) {
        if (const auto label = FindPoolObj(FeedbackFXPool)) {
            label->GetNode().SetWorldPosition(VectorX::AddOffsetY(startPos, -50));
            label->ShowFeedback(type, amount);
        } else {
            Log::Error("THIS POOL IS BROKEN: LootFXobj");
        }
    }
    // Checked after the label, so a token without FigData still shows its amount although nothing
    // flies.
    if (ShowsHero(type) && !FigData) return Log::Info("FIGURINE IS NULL");

    const int count = Tuning::GetFXParticleAmount(type, amount);
    // The start area grows with the group: 1 particle gives 10, 6 give 25 and 11 give 40.
    const int spread = TruncateToInt(Lerp(10.0f, 40.0f, (count - 1) / 10.0f));
    for (int i = 0; i < count; ++i) {
        const Vec2 scatter{Random::Range(-spread, spread + 1), Random::Range(-spread, spread + 1)};
        // Only the start is scattered; the whole group heads for the same endPos. A particle that
        // the pool cannot supply is skipped.
        if (const auto particle = Take(CollectionPool, "LootFXobj"))
            Run(FlyReward(particle, startPos + Screen::ToWorld(scatter), endPos, type));
    }
}

Sequence FXManager::FlyReward(Ref<CollectionFXobj> particle, Vec2 startPos, Vec2 endPos, ItemType type) {
    // Lives in the coroutine's frame, so it lasts until the landing is done. The optional stays
    // empty for other kinds, which leave FlyingFigCounter alone.
    std::optional<Busy> figurineInFlight;
    if (type == ItemType::Figurine) figurineInFlight.emplace(FlyingFigCounter);

    const float seconds = Random::Value() + 0.7f;
    // A kind without an icon keeps the sprite that the pooled particle already wears.
    particle->Dress(IconOf(type).value_or(particle->Icon->SpriteName()), GlowOf(type), kRewardWidth);
    particle->Dart(startPos, endPos, seconds);
    // Dart only starts the tweens, so the coroutine waits the same time itself before it treats
    // the particle as landed.
    co_await Seconds(seconds);

    PulseTarget(type);
    PlayArrivalSound(type);
    particle->SetActive(false);
}

void FXManager::PlayArrivalSound(ItemType type) {
    // The flag flips on every arrival, even for kinds that ignore it. Five gems in a row are
    // therefore heard three times or twice, depending on where the flag stood.
    const bool isHeard = std::exchange(alternateSound, !alternateSound);
    switch (type) {
    case ItemType::Energy: return PlaySfx(SoundClips::EnergyCharge);
    case ItemType::Gold:
    case ItemType::ArenaCoins:
    case ItemType::DarkGold: return PlaySfx(SoundClips::CoinSoft);
    case ItemType::Gems:
        if (isHeard) PlaySfx(SoundClips::GemCollect);
        return;
    case ItemType::XP:
    case ItemType::Figurine:
    case ItemType::Token:
        if (isHeard) PlaySfx(SoundClips::XPCollect, true);
        return;
    default: return;
    }
}
