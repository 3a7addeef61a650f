/*
 * Draws one hero's card and answers its taps and drags. `InitHero` has to come first, because the
 * other methods read `Data`; it stores the record and slot and has `UpdateVisuals` redraw
 * everything from them. It may be called again to give the card another hero. What a tap does
 * depends on the current screen, and dragging on the team popup's tray.
 */
#include "heroes/team/UI_CharacterWidget.h"

#include "app/StateManager.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "engine/ui/Anchor.h"
#include "fx/AnimationList.h"
#include "heroes/collection/UI_HeroCard.h"
#include "heroes/team/UI_TeamPopup.h"
#include "profile/UserProfile.h"
#include "tutorial/TutorialManager.h"

using Enums::ScreenState;
using Enums::SoundClips;

REGISTER_COMPONENT(UI_CharacterWidget);

namespace {

// The width of one star. Five large stars take 85 and six tiny ones 84, so both rows are about
// equally wide.
constexpr int starSize = 17;
constexpr int starSize_tiny = 14;
constexpr int barSize = 50;

} // namespace

void UI_CharacterWidget::InitHero(HeroPtr data, int slot) {
    // A card can be given a new hero several times, and must still listen to the event only once.
    if (!std::exchange(subbed, true))
        Events::Instance->UI_On_LevelDetails.Subscribe(this, &UI_CharacterWidget::OnLevelDetails);
    Data = std::move(data);
    MySlot = slot;

    const Enums::TileType tile = Data->TileType;
    const Color bright = (ColorList::GetFontColor(tile) + Color::White) / 2;
    CardSlotColorTween->SetColors(BorderColor(), bright);
    CardFontColorTween->SetColors((ColorList::GetIdleColor(tile) + ColorList::GetHighlightColor(tile)) / 2, bright);
    UpdateVisuals();
    // Only ever switches dragging off. A card that stops being a whisp gets it back through
    // `UpdateFromWhisp`.
    if (Data->IsWhisp()) DragAndDrop->SetEnabled(false);
}

void UI_CharacterWidget::UpdateFromWhisp() {
    AllowDragging(true, true);
    UpdateVisuals();
}

void UI_CharacterWidget::UpdateVisuals() {
    if (!Data) return Log::Warning("UpdateVisuals: DATA IS NULL! -> " + GetNode().name);
    const Color font = ColorList::GetFontColor(Data->TileType);
    DrawStars();
    DrawPortrait();

    Highlight->color = font.WithAlpha(0);
    SlotBorder->color = BorderColor();
    AttackLabel->color = font;
    AttackLabel->outlineColor = ColorList::GetIdleColor(Data->TileType);
    AttackLabel->SetActive(Data->IsUnlocked());
    CardHighlight->color = font;
    CardHighlight->SetActive(Data->IsReadyToUnlock());
    LockProgressNode->SetActive(Data->IsLocked());
    if (Data->IsLocked()) DrawLockProgress();
    for (const Ref<Node>& dimmed : LockedAlpha) dimmed->SetAlpha(Data->IsUnlocked() ? 0.8f : 0.25f);
    // Stays invisible until `AnimateBoostIcon` flashes it.
    BoostIcon->SetAlpha(0);

    UI_HeroCard::CheckForNotitications(Data, NotificationIcon);
    UpdatePowerStat();
}

void UI_CharacterWidget::DrawStars() {
    const bool tiny = Data->StarMax >= 6;
    const int width = tiny ? starSize_tiny : starSize;
    StarCount->SetSprite(fmt::format("star_tile2{}{}", tiny ? "_tiny" : "", Data->IsDark ? "_dark" : ""));
    // The width sets how many stars show. With 3 of 5 stars the lit strip is 51 wide over a
    // background of 85. Its x comes from the maximum, here -42.5, so the strip's start does not
    // shift as stars are gained.
    StarCount->SetSize({std::max(Data->StarStart, Data->Stars) * width, width});
    StarCount->position.x = -0.5f * Data->StarMax * width;
    StarCount->SetAlpha(Data->IsUnlocked() ? 1 : 0.5f);
    StarCount->SetActive(!Data->IsWhisp());
    StarCountBG->SetSprite(tiny ? "star_tile2_off_tiny" : "star_tile2_off");
    StarCountBG->SetSize({Data->StarMax * width, width});
}

void UI_CharacterWidget::DrawPortrait() {
    const std::string colour = ToString(Data->TileType);
    HeroSprite->ShowAtNativeSize(Data->PortraitSprite());
    HeroSprite->color = Data->IsWhisp() ? Color::White * 0.7f : Color::White.WithAlpha(Data->IsLocked() ? 0.3f : 1);
    AttackIcon->ShowAtNativeSize(Data->IsUnlocked() ? colour + "_tileicon_00_null" : "icon_lock");
    WhispLock->SetActive(Data->IsWhisp());

    // Ends any tint from `UpdateSelection` before the colour is set, or the tint would go on and
    // overwrite it.
    Tweens::Complete(HeroFrameBg, Channel::Color);
    HeroFrameBg->SetSprite("card_" + ToLower(colour));
    HeroFrameBg->color = FrameColor();
}

Color UI_CharacterWidget::FrameColor() const {
    // The order matters: a locked hero gets the locked colour whichever side it is on, and a
    // whisp's comes before the dark one.
    if (Data->IsLocked()) return {0.7f, 0.7f, 0.7f, 0.8f};
    if (Data->IsWhisp()) return {0.5f, 0.5f, 0.5f, 0.85f};
    return Data->IsDark ? Color{0.85f, 0.85f, 0.85f, 1} : Color::White;
}

Color UI_CharacterWidget::BorderColor() const {
    return (ColorList::GetIdleColor(Data->TileType, 0.75f) + ColorList::GetHighlightColor(Data->TileType, 0.6f)) / 2;
}

void UI_CharacterWidget::DrawLockProgress() {
    const int required = Tuning::GetHeroUnlockFigurineRequirement(Data->TierValue(), Data->Index);
    const int owned = UserProfile::GetFigurines(Data->Index);
    const std::string colour = owned < required ? "CBC9F0FF" : ColorList::GetFontString(Data->TileType, false);
    LockProgressLabel->SetText(fmt::format("[{}]{}[-][A09BBDFF]/{}", colour, owned, required));
    LockProgressBar->SetActive(owned > 0);
    // The cast avoids an integer division, which would give 0 until the requirement is met. 30 of
    // 80 gives 18.75, cut to 18, and owning more than required stops at the full 50.
    LockProgressBar->SetWidth(std::min(barSize, TruncateToInt(static_cast<float>(owned) / required * barSize)));
    LockProgressBar->color = ColorList::GetFontColor(Data->TileType);
}

void UI_CharacterWidget::UpdatePowerStat() {
    // The arena bonus multiplies the power shown, while elsewhere the factor is 1. The bonus label
    // and both colour tweens are on only for a factor above 1, and from 4 the label is larger.
    const int multiplier = UI_TeamPopup::isArena() ? Data->ArenaBonusMultiplier() : 1;
    const int power = Data->PowerAmu() * multiplier;
    AttackLabel->SetText(Core::ConvertIntToAbbreviatedString(power, power < 20000));
    AttackIcon->Require<Anchor>()->Refresh();

    const bool hasBonus = multiplier > 1;
    BonusLabels->SetActive(hasBonus);
    BonusLabels->fontSize = multiplier < 4 ? 24 : 28;
    BonusLabels->SetText(LanguageManager::Get("multiplier", {multiplier}));
    CardSlotColorTween->SetEnabled(hasBonus);
    CardFontColorTween->SetEnabled(hasBonus);
}

void UI_CharacterWidget::AnimateBoostIcon() {
    // Runs before the check, so a flash that is still going also ends for a hero who has lost the
    // boost.
    Tweens::Complete(BoostIcon);
    if (!Data->IsBoosted()) return;
    Tint(BoostIcon, Color::White * 2, ColorList::Transparent, 3.3f).Ease(AnimationList::Chicane);
    PunchScale(BoostIcon, 0.5f, 0.8f);
}

// Selecting leaves the frame brightened until the matching call with false, which flashes the card
// and tints the frame back to `FrameColor`.
void UI_CharacterWidget::UpdateSelection(bool state) {
    FadeTo(Shadow, state ? 0.45f : 0, 0.3f);
    Tweens::Kill(HeroFrameBg, Channel::Color);
    if (state) {
        Tint(HeroFrameBg, Color::White * 3, Color::White * 1.7f, 0.1f);
        return;
    }
    Fade(Highlight, 1, 0, 0.5f).Ease(Ease::OutBack);
    Tint(HeroFrameBg, ColorList::GetFontColor(Data->TileType) * 4, FrameColor(), 0.65f);
    PunchScale(Fader, 0.2f, 0.25f);
}

void UI_CharacterWidget::AllowDragging(bool allow, bool inDeck) {
    using enum DragDropItem::Restriction;
    // A whisp cannot be dragged, whatever the caller allows. The vertical restriction applies just
    // to a draggable card in a tray that scrolls. `UI_TeamPopup::Instance` has to exist, as its
    // scroll view is read even when dragging is refused.
    const bool allowed = allow && !Data->IsWhisp();
    const bool trayScrolls = UI_TeamPopup::Instance->CurrentScrollView()->scrollable;
    DragAndDrop->SetEnabled(allowed);
    DragAndDrop->restriction = allowed && !inDeck && trayScrolls ? Vertical : None;
}

void UI_CharacterWidget::OnClick() {
    // Taps are ignored during this tutorial step. Whisps are turned away next, before the screen
    // is looked at, so they refuse on every screen.
    if (TutorialManager::TutorialFlow == Enums::TutorialFlow::OpenStall_02) return;
    if (Data->IsWhisp()) return RefuseWhisp();

    switch (StateManager::ScreenState) {
    case ScreenState::LevelDetails: OpenDetails(); break;
    case ScreenState::Team:
        // With changes to the deck pending, the card just flashes and the player stays on the team
        // screen.
        if (UI_TeamPopup::Instance->DeckIsChanged())
            Flash(HeroFrameBg, 1.3f, 0.15f);
        else
            OpenDetails();
        break;
    case ScreenState::Arena:
        if (UI_ArenaPopup::State == UI_ArenaPopup::ArenaState::LevelInfo) OpenDetails();
        break;
    default: break;
    }
}

void UI_CharacterWidget::RefuseWhisp() {
    // Brings the lock to rest first, so quick taps do not pile one punch on another.
    Tweens::Complete(WhispLock);
    Flash(WhispLock, Color::Red, 1).Ease(Ease::OutQuint);
    PunchScale(WhispLock, 1, 0.5f);
    Flash(HeroFrameBg, 1.3f, 0.15f);
    PlaySfx(SoundClips::Error);
}

void UI_CharacterWidget::OpenDetails() {
    PlayVariedSfx(SoundClips::Click);
    // Set before `GoTo`, so it already names this card when the screen changes.
    SelectedHeroWidget = this;
    StateManager::GoTo(ScreenState::HeroDetails, Data);
    PunchScale(this, 0.1f, 0.15f);
    Flash(HeroFrameBg, ColorList::Bleach, 0.15f);
}

void UI_CharacterWidget::OnLevelDetails(bool on, LevelNodePtr nodedata) {
    // Highlights the card only if its hero is of the side being played and the level has at most 2
    // in `StarProgress`. The event may come without a level, hence the null check.
    if (on && nodedata && Data->IsDark == StateManager::DarkMode && nodedata->StarProgress <= 2)
        Run(UI_HeroCard::HighlightNotification(Data, NotificationIcon, NotificationGlow));
}
