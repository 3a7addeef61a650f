/*
 * Fills in one small hero figure for the amulet screen and animates it. Init picks frame, figure
 * and marks from whether the hero is dark, locked or in its team, and the power text comes from
 * UI_AmuletPopup::SelectedAmuletData, which must be set before Init. After an upgrade ShowUpgrade
 * replays the entrance and then reads that record again for the new number.
 */
#include "heroes/collection/UI_MiniHeroWidget.h"

#include "data/ColorList.h"
#include "data/Core.h"
#include "engine/services/Localization.h"
#include "engine/ui/SpriteAnimation.h"
#include "fx/FXManager.h"
#include "heroes/collection/UI_AmuletPopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_MiniHeroWidget);

void UI_MiniHeroWidget::Init(HeroPtr hero, float delay) {
    _hd = std::move(hero);
    // Dark heroes have a deck of their own, so membership is looked up in the deck of the hero's
    // mode.
    const bool inDeck = std::ranges::count(_hd->IsDark ? UserProfile::DarkDeck() : UserProfile::Deck(), _hd->Index) > 0;
    const bool locked = _hd->IsLocked();

    // Locked wins over dark, and dark over the tile's colour; a light, unlocked red hero gets
    // "card_red".
    frame->SetSprite(locked ? "card_grey" : _hd->IsDark ? "card_night" : "card_" + ToLower(ToString(_hd->TileType)));
    // Heroes of the team stand in their idle loop, the others still in its first frame.
    for (const Ref<Sprite>& figure : {heroSprite, heroShadow}) {
        const Ref<SpriteAnimation> animation = figure->Require<SpriteAnimation>();
        animation->SetEnabled(inDeck);
        if (inDeck) {
            animation->SetPrefix(_hd->IdleFrames());
            animation->Restart();
        } else {
            figure->ShowAtNativeSize(_hd->StandingSprite());
        }
    }
    heroSprite->position.x = _hd->Offset;
    heroShadow->position.x = _hd->Offset + 3;
    heroShadow->SetAlpha(locked ? 0 : 0x30 / 255.0f);
    bottomShadow->SetActive(!locked);
    nameLabel->SetText(Localization::ToUpper(_hd->DisplayName()));
    checkmark->SetActive(inDeck);
    checkmark->SetSprite(_hd->IsDark ? "checkmark_dark" : "checkmark");
    lock->SetActive(locked);
    UpdatePower();
    UpdateColors(inDeck);
    if (delay > 0) Run(ShowEntrance(delay));
}

std::string UI_MiniHeroWidget::GetPowerString() const {
    // The gain is measured against a boost of 1, not against the present boost, and is one less
    // than the difference: 1500 against 1200 gives 299.
    const int next = _hd->GetPowerSpecificAmu(UI_AmuletPopup::SelectedAmuletData->GetBoost(true));
    return Core::ConvertIntToAbbreviatedString(next - _hd->GetPowerSpecificAmu(1) - 1, next < 200000);
}

void UI_MiniHeroWidget::UpdatePower() {
    plusLabel->SetActive(!UI_AmuletPopup::SelectedAmuletData->IsMaxedOut());
    // The arrow follows the label, so both vanish when no step is left.
    arrow->SetActive(plusLabel->IsActive());
    plusLabel->SetText(GetPowerString());
}

// An unlocked hero of the team matches neither case and keeps the colours of the layout.
void UI_MiniHeroWidget::UpdateColors(bool inDeck) {
    if (_hd->IsLocked()) {
        heroSprite->color = {0, 0, 0, 0.3f};
        nameLabel->SetAlpha(0.5f);
        plusLabel->color = Color::Bytes(255, 255, 255, 40);
        arrow->color = Color::White;
    } else if (!inDeck) {
        heroSprite->color = Color::Grey;
        nameLabel->SetAlpha(0.8f);
        plusLabel->SetAlpha(0.65f);
    }
}

Sequence UI_MiniHeroWidget::ShowEntrance(float delay) {
    Tweens::Complete(fader);
    fader->SetAlpha(0);
    co_await Seconds(delay);
    PunchScale(fader, 0.2f, 0.3f);
    FadeTo(fader, 1, 0.2f);
}

Sequence UI_MiniHeroWidget::ShowUpgrade(float delay) {
    // Waits for the delay but not for the fade, which the entrance starts without awaiting; the
    // flash therefore falls while the hero is still appearing.
    co_await ShowEntrance(delay);
    // Hides the old number until UpdatePower puts in the new one, or keeps it hidden if the amulet
    // is now maxed out.
    plusLabel->SetActive(false);
    if (_hd->IsUnlocked()) Flash(heroSprite, ColorList::Bleach, 1.4f);
    co_await Seconds(0.2f);

    UpdatePower();
    Tweens::Complete(plusGlow);
    Tint(plusGlow, Color::Green, Color::Green.WithAlpha(0), 2.5f);
    PunchScale(plusGlow, 0.1f, 1);
    // The colour is shared by the effects, so it is set right before this one is shown.
    FXManager::CurrentColor = Color::Green;
    FXManager::Instance->ShowAnimatedFX(Enums::AnimatedFXtype::SparklesColoredSmall, plusLabel->WorldPosition());
}
