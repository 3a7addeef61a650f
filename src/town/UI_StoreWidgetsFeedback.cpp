/*
 * Plays a stall's feedback: bounces and flashes, the counter that climbs as a sale goes on, and
 * the coins, XP and evolution items that fly off. UpdateCollectedGold turns the sale's progress
 * into an amount and starts a count towards it, with localGold holding the last target.
 * ShowEvoDrops keeps the items that wait for the player in evos, each with the handle of its
 * appearance, until CollectAllEvos stops those sequences and sends the items to the counter.
 * Level-up items skip evos and collect themselves. Tweens that start from a rest position first
 * complete the earlier ones, so repeated taps do not shift a node.
 */
#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/EaseMath.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "fx/FXManager.h"
#include "fx/xp/UI_XpLevelUpPopup.h"
#include "profile/UserProfile.h"
#include "town/TownCalls.h"
#include "town/TownRules.h"
#include "town/UI_Store.h"

using Enums::AnimatedFXtype;
using Enums::ItemType;
using Enums::SoundClips;

namespace {

/// The spacing of one, two, three and more evolution items on the ground.
constexpr int evoGapX[] = {40, 34, 30, 26};

bool InLobby() {
    return StateManager::ScreenState == Enums::ScreenState::MainLobby;
}

void Fly(const Ref<Label>& from, Vec2 offset, Vec2 to, int amount, ItemType type) {
    FXManager::Instance->ShowFlyingItemFX(Screen::ToWorld(from->ScreenPosition() + offset), to, amount, type);
}

} // namespace

void UI_StoreWidgets::AnimateClick() {
    for (int i = 0; i < std::ssize(IngredientSprites); ++i) {
        const Ref<Sprite>& display = IngredientSprites[i];
        if (!display->IsActive()) continue;
        // Puts a sprite that is still bouncing back at its rest height. Without this a quick
        // second tap would take the raised height for the rest, and the sprite would drift.
        Tweens::Complete(display);
        const float rest = std::exchange(display->position.y, display->position.y + 60);
        // Each later slot lands a little after the one before: slot 0 takes 0.55 s, slot 2 about
        // 0.84 s. Inactive slots still count in the index.
        MoveY(display, rest, i / 7.0f + 0.55f).Ease(Ease::OutBounce);
    }
    if (!isLocked) Tint(StoreSprite, ColorList::Bleach, Color::White, 1).Ease(Ease::OutQuint);
    ShowCollectFX();
}

void UI_StoreWidgets::ShowCollectFX() {
    PlayFX(AnimatedFXtype::Plin, StoreSprite, {0, 40});
}

void UI_StoreWidgets::BounceStall(float intensity) {
    // Finishes only the transform tweens, so the new punch starts from the settled scale while a
    // tint on the sprite runs on.
    Tweens::Complete(StoreSprite, Channel::Transform);
    PunchScale(StoreSprite, 0.2f * intensity, 0.2f);
}

void UI_StoreWidgets::FlashFX() {
    Fade(Flasher, 1, 0, 0.5f);
}

void UI_StoreWidgets::AnimateOpening(bool showMedal) {
    // Label and localGold go to zero together, so the next UpdateCollectedGold counts up from 0.
    RenameCoinCounter(localGold = 0);
    HoverFXLabels->SetText(LanguageManager::Get("btn_open"));
    AnimateFXs(showMedal);
}

void UI_StoreWidgets::AnimateUpgrade() {
    HoverFXLabels->SetText(LanguageManager::Get("xp_pop_levelup"));
    AnimateFXs(true);
}

void UI_StoreWidgets::AnimateFXs(bool showMedal) {
    PlayFX(AnimatedFXtype::Sparkles, StoreSprite, {0, 80});
    PlayFX(AnimatedFXtype::Ground, StoreSprite, {0, 20});
    if (showMedal) {
        // Killing is enough here, as position, scale and alpha are all given new starting values
        // below.
        Tweens::Kill(HoverFXLabels);
        HoverFXLabels->position = {};
        HoverFXLabels->SetScale(0);
        ScaleTo(HoverFXLabels, 1, 1).Ease(Ease::OutElastic);
        // InExpo holds the label almost still and opaque for most of the two seconds; the rise and
        // the fade then happen together at the end.
        MoveY(HoverFXLabels, 200, 2).Ease(Ease::InExpo);
        Fade(HoverFXLabels, 1, 0, 2).Ease(Ease::InExpo);
    }
    Tweens::Kill(Rainbow);
    Rainbow->SetScale(0.6f);
    ScaleTo(Rainbow, 1, 0.8f).Ease(Ease::OutBack);
    Fade(Rainbow, 1, 0, 2.5f).Ease(Ease::InQuart);
}

void UI_StoreWidgets::AnimateTimerUpMoment() {
    // Passing false leaves out the rising label but still resets the counter and plays the
    // sparkles and the rainbow.
    AnimateOpening(false);
    PlaySfx(SoundClips::VictoryShimmer);
    FlashFX();
    for (const Ref<Sprite>& layer : backgroundScalers) Flash(layer, 3, 1).Ease(Ease::OutQuart);
}

void UI_StoreWidgets::RenameCoinCounter(int value) {
    GoldCounterLabels->SetText(Core::GroupThousands(value));
}

void UI_StoreWidgets::UpdateCollectedGold(bool instant) {
    const float progress = TownRules::SaleProgress(Data());
    // Progress 0.5 of a payout of 250 shows 125. Truncation keeps fractions of a coin off the
    // counter.
    const int amount = TruncateToInt(progress * Data().GetPayout());
    // A new count starts only when the whole number changes, so calls in between do not restart
    // the one that is running.
    if (amount != localGold) {
        counting.Stop();
        counting = Run(UpdateCollectedGoldCoroutine(amount, instant));
    }
    // The bar moves with every call, even when the amount has stayed the same.
    myStore->UpdateBar(progress);
}

Sequence UI_StoreWidgets::UpdateCollectedGoldCoroutine(int amount, bool instant) {
    // The target is stored as the count begins, not when it ends. A count that is stopped halfway
    // is therefore followed by one that starts from the old target, not from the number last on
    // the label.
    const int start = std::exchange(localGold, amount);
    Tweens::Complete(GoldCounterLabels);
    if (amount > 0) {
        PunchScale(GoldCounterLabels, 0.2f, 0.4f, 2, 0.2f);
        // Only the selected stall is heard, and only in the lobby; the others count in silence.
        if (InLobby() && myStore->IsSelected()) SoundManager::Instance->PlayPitchedSfx(SoundClips::BuyWithGold, 1.2f);
    }
    if (!instant) {
        const float rest = std::exchange(GoldCounterLabels->position.y, GoldCounterLabels->position.y + 20);
        MoveY(GoldCounterLabels, rest, 0.5f).Ease(Ease::OutBounce);
        Tint(VendorCoin, Color::White * 3, Color::White, 0.3f);
        PunchScale(VendorCoinBackground, 0.4f, 0.7f);

        // Counts for about 0.35 s, beginning one frame in. From 100 to 200, an eased value of 0.75
        // shows 175. Leaving the lobby ends the loop early.
        for (float t = Time::Delta / 0.35f; t <= 1 && InLobby(); t += Time::Delta / 0.35f) {
            const float eased = EaseMath::Easing::EaseOut(t, EaseMath::EasingType::Quadratic);
            RenameCoinCounter(TruncateToInt(start + (amount - start) * eased));
            co_await NextFrame();
        }
    }
    // The loop may stop short of the end, and an instant update skips it, so the exact amount is
    // written here in either case.
    RenameCoinCounter(amount);
}

void UI_StoreWidgets::ShowPayout() {
    CollectCoinsLabel->SetText(Core::GroupThousands(Data().GetPayout()));
    CollectCoinsLabelDark->Parent()->SetActive(Data().DropsDarkGold());
    CollectCoinsLabelDark->SetText(Core::GroupThousands(Data().GetDarkPayout(Data().Stars())));
}

void UI_StoreWidgets::ShowCollectionItems(bool state) {
    CollectNode->SetActive(state);
}

Sequence UI_StoreWidgets::AnimateCollecting(int gold, int xp, int darkGold) {
    const Ref<UI_HUD> hud = UI_HUD::Instance;
    // The sign stays hidden while the takings count down and pops back in once they reach zero.
    signAlpha->SetAlpha(0);
    if (darkGold > 0 || StateManager::DarkMode) {
        hud->ShowSecondaryCoinsHUD(true);
        hud->HideSecondaryCoinsHUDInTime(5);
    }
    Fly(CollectCoinsLabel, {70, 50}, hud->GetGoldPos(), gold, ItemType::Gold);
    if (darkGold > 0) Fly(CollectCoinsLabelDark, {10, 10}, hud->GetDarkGoldPos(), darkGold, ItemType::DarkGold);

    // The level-up popup takes a frame to place its target.
    const bool levelsUp = UserProfile::IsLevelingUp();
    if (levelsUp) co_await NextFrame();
    // The popup is looked up after the wait. If there is none by then, the XP flies to the HUD
    // instead.
    const bool toPopup = levelsUp && UI_XpLevelUpPopup::Instance;
    Fly(CollectCoinsLabel, {-70, 50}, toPopup ? UI_XpLevelUpPopup::XpTargetPos : hud->GetXpPos(), xp, ItemType::XP);
    PlaySfx(SoundClips::Collect);

    co_await CountTakingsDown(gold, darkGold);
    // The fade is kept in a variable so that the sign can appear 0.1 s into it, and the node is
    // still hidden only when the fade is over.
    const Tween fading = FadeTo(CollectNode, 0, 0.8f).Ease(Ease::OutQuint);
    co_await Seconds(0.1f);
    FadeTo(signAlpha, 1, 0.4f);
    signAlpha->SetScale(0.8f);
    ScaleTo(signAlpha, 1, 0.5f).Ease(Ease::OutElastic);
    co_await fading;
    // Alpha is restored in the same step that deactivates the node, so it does not flash up now
    // and is opaque when next activated.
    CollectNode->SetAlpha(1);
    ShowCollectionItems(false);
}

Sequence UI_StoreWidgets::CountTakingsDown(int gold, int darkGold) {
    // Capturing by reference holds across the waits, because the coroutine's frame keeps the
    // parameters.
    const auto show = [&](float share) {
        CollectCoinsLabel->SetText(Core::GroupThousands(TruncateToInt(gold * share)));
        CollectCoinsLabelDark->SetText(Core::GroupThousands(TruncateToInt(darkGold * share)));
    };
    bool writes = false;
    for (float t = Time::Delta / 0.6f; t <= 1; t += Time::Delta / 0.6f) {
        // The labels are rewritten on every second frame, starting with the second. With 300 gold,
        // a write at t = 0.25 shows 225.
        if (std::exchange(writes, !writes)) show(1 - t);
        co_await NextFrame();
    }
    show(0);
}

void UI_StoreWidgets::UpdateCollectFont() {
    // The pulse loops for ever, so it has to be removed before another one is started.
    Tweens::Kill(CollectSignLabels);
    Tweens::Complete(CollectFader);
    // Set after the completion above, which could otherwise overwrite it. While evolution items
    // appear the fader starts at 0, and ShowEvoDrops fades it in later.
    CollectFader->SetAlpha(myStore->AnimatingEvos ? 0 : 1);
    CollectSignLabels->gradient = !myStore->AnimatingEvos;

    const Enums::TileType tile = Data().TileType();
    if (myStore->AnimatingEvos) {
        Fade(CollectNode, 0, 1, 0.5f);
        PunchScale(CollectNode, 0.2f, 0.5f);
        PulseCollectSign(ColorList::GetFontColor(tile), ColorList::GetIdleColor(tile),
                         ColorList::GetHighlightColor(tile, 0.3f));
    } else if (myStore->State == UI_Store::StoreStage::ToCollect) {
        PulseCollectSign(CollectCoinsLabel->color, CollectCoinsLabel->outlineColor,
                         ColorList::EnergyFontColor.WithAlpha(0.5f));
    }
}

void UI_StoreWidgets::PulseCollectSign(Color face, Color shade, Color glow) {
    // Swings between the face colour and halfway to white: a channel of 0.4 goes up to 0.7 and
    // back.
    Tint(CollectSignLabels, face, (face + Color::White) / 2, 0.4f).Loops(Tween::kForever, Loop::Yoyo);
    CollectSignLabels->outlineColor = shade;
    CollectSignGlow->color = glow;
}

std::vector<Ref<Sprite>> UI_StoreWidgets::CreateEvos(int amount) {
    // The clamp gives a lone item 40 and four or more items 26. An amount of 0 also stays within
    // the table and yields an empty list.
    const int gap = evoGapX[std::clamp(amount - 1, 0, 3)];
    std::vector<Ref<Sprite>> items;
    for (int i = 0; i < amount; ++i) {
        items.push_back(evoModel->Clone().As<Sprite>());
        // Centres the row on x = 0: two items stand at -17 and 17, three at -30, 0 and 30.
        items.back()->position.x = (i - (amount - 1) / 2.0f) * gap;
    }
    return items;
}

void UI_StoreWidgets::ShowEvoDrops(bool levelup) {
    int order = 0;
    for (const Ref<Sprite>& item : CreateEvos(Data().Stars())) {
        const SequenceHandle appearance = Run(ShowEvoForCollection(item, order++, levelup));
        // Only items that wait for a tap are stored. On a level-up each sequence goes on to
        // FinishEvoCollection by itself.
        if (!levelup) evos.push_back({item, appearance});
    }
    PlaySfx(SoundClips::GemCollect);

    if (levelup) return myStore->EvoFeedback->ShowHUDforStallUpgrade();
    Fade(CollectFader, 0, 1, 0.5f).Delay(0.5f);
    PunchScale(CollectFader, 0.05f, 0.5f).Delay(0.5f);
}

Sequence UI_StoreWidgets::ShowEvoForCollection(Ref<Sprite> evo, int order, bool levelup) {
    if (levelup) co_await Seconds(2.5f);
    // Made transparent before it is activated, so the item stays unseen until its turn; the third
    // one, with order 2, waits 0.3 s.
    evo->SetAlpha(0);
    evo->SetActive(true);
    co_await Seconds(order * 0.15f);

    Tint(evo, ColorList::Bleach, Color::White, 0.5f);
    evo->position.y = 50;
    PlayFX(AnimatedFXtype::Plin, evo);
    PlayFX(AnimatedFXtype::Poof, evo);
    MoveY(evo, levelup ? -50 : 0, 0.5f).Ease(Ease::OutBounce);
    PunchScale(evo, 0.25f, 0.5f, 2, 0.4f);
    co_await Seconds(0.5f);

    Tint(evo, Color::White * 1.3f, Color::White, 0.2f).Ease(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
    // Outside a level-up the item is left pulsing on the ground until CollectAllEvos picks it up.
    if (!levelup) co_return;
    co_await Seconds(0.5f);
    co_await FinishEvoCollection(evo, order);
}

void UI_StoreWidgets::CollectAllEvos() {
    int order = 0;
    // The list is emptied before any item is sent off, so a second call finds nothing and no item
    // is collected twice.
    for (const Drop& drop : std::exchange(evos, {})) {
        // The appearance is stopped first, so that it cannot wake later and start new tweens on an
        // item in flight.
        drop.appearance.Stop();
        Tweens::Complete(drop.item);
        // An item that was stopped while waiting for its turn is still transparent.
        drop.item->SetAlpha(1);
        Run(FinishEvoCollection(drop.item, order++));
    }
}

Sequence UI_StoreWidgets::FinishEvoCollection(Ref<Sprite> evo, int order) {
    // The stagger is short: the item with order 4 sets off 0.1 s after the first and then flies
    // for 0.9 s instead of 0.5 s.
    co_await Seconds(order / 40.0f);
    PlaySfx(SoundClips::GemCollect);
    PunchScale(evo, 0.1f, 0.3f);
    PlayFX(AnimatedFXtype::Poof, evo, {0, 30});
    co_await NextFrame();
    PlayFX(AnimatedFXtype::Plin, evo, {0, 30});

    const Ref<UI_EvoTopFeedback> counter = myStore->EvoFeedback;
    // LandingPos is in the counter's own space. It is taken to the screen and from there into the
    // space of the item's parent, where MoveTo works.
    const Vec2 landing = (evo->ParentToScreen().Inverse() * counter->GetNode().ToScreen()).Apply(counter->LandingPos);
    const float seconds = order / 10.0f + 0.5f;
    // Counts the items in the air: raised at take-off and lowered after the landing.
    ++counter->AnimatedEvos;
    ScaleTo(evo, 0.5f, seconds).Ease(Ease::InExpo);
    co_await MoveTo(evo, landing, seconds).Ease(Ease::InExpo);

    counter->UpdateEvoCounter();
    evo->Destroy();
    PlaySfx(SoundClips::EnergyCharge);
    --counter->AnimatedEvos;
}
