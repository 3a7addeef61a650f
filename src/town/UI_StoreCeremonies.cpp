/*
 * Plays a stall's timed ceremonies: cutting the ribbon, clearing the street with lightning, flying
 * in a new star and gathering evolution items. They run as coroutines, so taps and timers can
 * arrive between their steps, and flags such as `IsUpgrading`, `cuttingRibbon` and
 * `UI_StallUnlockPopup::Animating` tell other code that one is under way. The inauguration changes
 * the record itself, through InaugurateStore, while the level-up expects a record that already has
 * its star and shows the old count first. The tutorial reuses the ribbon and the lightning through
 * its own entry points.
 */
#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "battle/fight/Hero.h"
#include "data/ColorList.h"
#include "data/Sounds.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/TownCalls.h"
#include "town/UI_StallUnlockPopup.h"
#include "town/UI_Store.h"
#include "town/UI_StoreButton.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

using Enums::AnimatedFXtype;
using Enums::SoundClips;

namespace {

void ShowLobbyBars(bool shown) {
    UI_MainScreen::Instance->ShowBottomHUD(shown);
    shown ? UI_HUD::Instance->ShowAllTops() : UI_HUD::Instance->TurnOff();
}

// The bolt starts 100 above the point where the other effects burst. The sprite is hidden and not
// destroyed, so its tweens are stopped first and cannot go on moving it unseen.
void StrikeDown(const Ref<Sprite>& enemy) {
    constexpr Vec2 kAim{-20, 20};
    PlayFX(AnimatedFXtype::LightningFast, enemy, kAim + Vec2{0, 100});
    for (const AnimatedFXtype effect : {AnimatedFXtype::Damage, AnimatedFXtype::Poof, AnimatedFXtype::SmokePuffs})
        PlayFX(effect, enemy, kAim);
    StoreManager::Instance->ShowPixelParticles(Screen::ToWorld(enemy->ScreenPosition() + kAim),
                                               ColorList::GetFontColor(Enums::TileType::Purple), 20);
    Tweens::Kill(enemy);
    enemy->SetActive(false);
}

} // namespace

void UI_Store::BeginInauguration() {
    alreadyunlocked = true;
    // Set here, as the fairy may take some frames to arrive.
    UI_StallUnlockPopup::Animating = true;
    // The type is tested first, so a stall of another type does not use up the tutorial moment. A
    // moment that starts here takes the place of the unlock popup.
    const bool tutored =
        (Data->Type == Enums::EnemyType::Mushroom && StartMomentOnce(Enums::TutorialMoment::UnlockPrimm)) ||
        (Data->Type == Enums::EnemyType::Bee && StartMomentOnce(Enums::TutorialMoment::MagicChest));
    if (!tutored) LoadPopup<Enums::Popups::StallUnlockPopup>();
    Run(AnimateInauguration());
}

Sequence UI_Store::AnimateInauguration() {
    NameLabels->SetActive(false);
    storeWidget->LockedSign->SetActive(true);
    UI_HUD::Instance->NotificationsFader->SetAlpha(0);
    co_await NextFrame();
    ShowLobbyBars(false);

    // Goes on once `Animating` is cleared, or when neither the popup nor a tutorial is on screen.
    co_await While([] {
        return UI_StallUnlockPopup::Animating && (UI_StallUnlockPopup::Showing || TutorialManager::IsTutorialOn());
    });
    ZapEnemies();
    co_await NextFrame();
    PlaySfx(SoundClips::HeroLevelButton, true);
    co_await Seconds(0.2f);
    walkers->ShowAnimals(false);
    co_await Seconds(0.5f);
    ShowRibbon();
    storeWidget->AnimateClick();

    // The pause lets the ribbon appear before a press counts. After it, a press anywhere on the
    // screen cuts the ribbon, even one that began earlier and is still held.
    co_await Seconds(0.5f);
    co_await Until(Input::IsHeld);
    UI_StallUnlockPopup::Animating = true;
    OpenStore(false);
    InaugurateStore();
    storeWidget->AnimateClick();
    storeWidget->BounceStall(1);
    ShowLobbyBars(true);
    NameLabels->SetActive(true);
    UI_HUD::Instance->NotificationsFader->SetAlpha(1);
    StoreManager::Instance->SetupNextBossPacer(Data->LevelIndex() + 1);

    cuttingRibbon = true;
    co_await While(Input::IsHeld);
    cuttingRibbon = false;
}

void UI_Store::ShowRibbon() {
    InaugurationNode->SetActive(true);
    PunchScale(InaugurationNode, 0.05f, 0.3f);
    storeWidget->BounceStall(1);
    GlowStore(true, 1.5f);
}

// The record is upgraded before the refreshes below, which would otherwise show the stall as it
// was while locked. The thumbnail goes last and without force, so it stays if the stall still
// needs the player.
void UI_Store::InaugurateStore() {
    PlaySfx(SoundClips::MagicChest);
    InaugurationNode->SetActive(false);
    InaugurationFX->SetActive(true);
    InaugurationFX->Child<ParticleEmitter>("confetti")->Emit(70);
    Fade(InaugurationFX, 1, 0, 2.5f).Ease(Ease::InQuart).OnComplete(this, [this] { InaugurationFX->SetActive(false); });

    UserProfile::UpgradeStore(*Data);
    EvoFeedback->RecountEvos();
    UpdateUIDarkness();
    UpdateStatus();
    storeWidget->LockedSign->SetActive(false);
    storeWidget->UnlockStoreVisuals();
    storeWidget->FlashFX();
    GlowStore(false);
    UpdateStallNameLabels();
    UI_StoreButton::RemoveNotication(Data->LevelIndex(), false);
}

void UI_Store::PrepareTutorialOpening() {
    storeWidget->PadlockChain->SetActive(false);
    ShowRibbon();
}

void UI_Store::TutorialOpen() {
    UserProfile::UnlockFirstStore();
    GlowStore(false);
    storeWidget->TutorialOpen();
    InaugurationNode->SetActive(false);
    // The stage is set by hand and the matching nodes are switched on below, without going through
    // UpdateStatus.
    State = StoreStage::Closed;

    for (const Ref<Node>& node : {Ref<Node>(NameLabels), CloseSign, CloseNode, Ref<Node>(UIBackground)})
        node->SetActive(true);
    StorePopupButton->SetAlpha(1);
    walkers->ShowAnimals(true);
    // Four parts white to one part green: a channel at 0.5 in the tile's colour becomes (4 + 0.5)
    // / 5 = 0.9.
    const Color pale = (Color::White * 4 + ColorList::GetFontColor(Enums::TileType::Green)) / 5;
    PaintPanel(pale, pale);
    UpdateStallNameLabels();
    ShowStars(1);
}

// Joins the stall's own walkers with the enemies that the manager keeps. The list is a copy, but
// its refs point at the live sprites.
std::vector<Ref<Sprite>> UI_Store::EnemiesOnStreet() const {
    std::vector<Ref<Sprite>> enemies = walkers->OnStreet();
    std::ranges::copy(StoreManager::Instance->GetStallEnemies(), std::back_inserter(enemies));
    return enemies;
}

void UI_Store::ZapEnemies() {
    Hero::LastType = Enums::TileType::Purple;
    PlaySfx(SoundClips::HeroLevelButton, true);
    std::ranges::for_each(EnemiesOnStreet(), StrikeDown);

    // Ends the endless flashing begun by TutorialHighlightBlobs. The exchange empties the shared
    // list, so a later zap does not reset these sprites again. Stopping a flash can leave a sprite
    // half lit, hence the colour set by hand, which depends on the time of day.
    for (const Ref<Sprite>& glowing : std::exchange(Tutorial::glowingAnimals, {})) {
        if (!glowing) continue;
        Tweens::Kill(glowing);
        glowing->color = Data->IsNight() ? ColorList::OffNightColorLocked : Color::White;
    }
    walkers->zapped = true;
    walkers->ShowAnimals(false);
}

void UI_Store::TutorialHighlightBlobs() {
    for (const Ref<Sprite>& enemy : EnemiesOnStreet()) {
        Tutorial::glowingAnimals.push_back(enemy);
        Flash(enemy, 1.85f, 0.3f).Loops(Tween::kForever, Loop::Yoyo);
    }
}

Sequence UI_Store::AnimateLevelUpCoroutine() {
    IsUpgrading = true;
    // Forced, because a stall with coins to collect would otherwise keep its thumbnail during the
    // show. One that can already buy a further star keeps it.
    if (!Data->IsReadyToUpgrade()) UI_StoreButton::RemoveNotication(Data->LevelIndex(), true);
    // The running timer belongs to the sale that RestartAtNewLevel is about to replace.
    CancelTimer();
    UI_MainScreen::Instance->EnableStoreScrolling(false);
    co_await Seconds(0.2f);

    RestartAtNewLevel();
    co_await FlyNewStar();

    co_await Seconds(1.5f);
    UI_MainScreen::Instance->EnableStoreScrolling(true);
    IsUpgrading = false;
}

void UI_Store::RestartAtNewLevel() {
    UpdateUpgradeUI();
    StoreManager::Instance->ToggleRain(false);
    // A finished sale must be collected before OpenStore starts the next one. A sale still running
    // was already paid by the popup when it sold the star.
    if (Data->IsReadyToCollect()) CollectSales(true);
    Data->OpenStore(true);
    // The popup's refresh saw the stall before its free sale began.
    UI_StoreButton::RemoveNotication(Data->LevelIndex(), false);
    storeWidget->ShowEvoDrops(true);
    State = StoreStage::Open;
    GlowStore(false);
    UpdateStatus();
    storeWidget->UpdateVisuals(true);
}

Sequence UI_Store::FlyNewStar() {
    const int stars = Data->Stars();
    // The record already counts the new star, so the bar shows one fewer until the flight lands.
    ShowStars(stars - 1);
    StarFX->SetActive(true);
    StarFX->SetAlpha(1);
    StarFX->SetWorldPosition({});
    StarFX->SetScale(0);
    co_await Seconds(0.35f);

    const Tween growing = ScaleTo(StarFX, 5, 0.3f).Ease(Ease::OutBack);
    Tint(StarFX, ColorList::Bleach, Color::White, 0.7f);
    co_await Seconds(0.15f);
    storeWidget->AnimateUpgrade();
    Tint(storeWidget->StoreSprite, Color::White * 2.5f, Color::White, 1.2f);
    StarFXPlin->Restart();
    co_await growing;
    co_await Seconds(0.7f);

    // Aims at the middle of the newest star: the third one lies at 3 * 36 - 18 = 90 from the bar's
    // left end.
    const Tween flight = MoveTo(StarFX, starPos + Vec2{stars * starWidth - starWidth / 2, 0}, 1.2f).Ease(Ease::InBack);
    ScaleTo(StarFX, 1, 0.9f).Ease(Ease::InBack);
    // The lobby returns 0.8 seconds into a flight of 1.2, so the star lands on the bar with the
    // lobby already in view.
    co_await Seconds(0.8f);
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    co_await flight;

    StarFXPlin->Restart();
    ShowStars(stars);
    co_await Fade(StarFX, 4, 0, 0.6f).Ease(Ease::InQuint);
    StarFX->SetActive(false);
}

void UI_Store::CollectEvos() {
    storeWidget->AnimateClick();
    PlaySfx(SoundClips::GemCollect);
    Tint(storeWidget->StoreSprite, Color::White * 2.5f, Color::White, 1.2f).Ease(Ease::OutQuart);
    Run(CollectEvosVisuals());
}

Sequence UI_Store::CollectEvosVisuals() {
    State = StoreStage::None;
    FadeTo(EvoButtonNode, 0, 0.2f);
    UpdateStatus();
    storeWidget->CollectAllEvos();
    storeWidget->UpdateCollectFont();
    Tint(storeWidget->StoreSprite, ColorList::Bleach, Color::White, 1).Ease(Ease::OutExpo);

    const Ref<Node> signs = storeWidget->signAlpha;
    // A fade still running on the signs would overwrite the alpha set next.
    Tweens::Complete(signs);
    signs->SetAlpha(0);
    co_await Seconds(0.65f);
    FadeTo(signs, 1, 1).Ease(Ease::OutExpo);
    PunchScale(signs, 0.1f, 0.5f);
}

// Both directions aim at heights measured from `storeUIY`, not from where the panel is, so opening
// and closing in quick succession cannot make it drift. The kill keeps the two moves from pulling
// against each other.
void UI_Store::OnStallPopup(bool on) {
    Tweens::Kill(UINode);
    if (on) {
        MoveY(UINode, storeUIY - 160, 0.15f).Ease(Ease::InQuint);
        FadeTo(UINode, 0, 0.1f);
    } else {
        FadeTo(UINode, 1, 0.3f);
        MoveY(UINode, storeUIY, 0.2f).Ease(Ease::OutQuint);
    }
}
