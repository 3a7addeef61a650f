/*
 * Plays a hero's unlock as one chain of coroutines. Start dresses the stage in the hero's colours
 * and runs AnimateEntrance, which awaits the flight, the breaking of the padlock and, when
 * figurines are left over, their change into tokens, and offers the button last. The steps read
 * the static Data and FigurinesLeft as they go, so both have to be set before the popup loads and
 * left alone while it plays.
 */
#include "heroes/details/UI_HeroUnlockPopup.h"

#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/CountSteps.h"

using Enums::AnimatedFXtype;
using Enums::SoundClips;
using HeroLooks::ShowEffect;

REGISTER_COMPONENT(UI_HeroUnlockPopup);

namespace {

// Ends a running move or scale first, so that the punch starts from the resting size and repeated
// bounces don't add up. Colour tweens on the node go on, which lets a flash started just before
// survive.
void Bounce(const Ref<Node>& node) {
    Tweens::Complete(node, Channel::Transform);
    PunchScale(node, 0.1f, 0.7f);
}

} // namespace

void UI_HeroUnlockPopup::Start() {
    SetTheStage(Data);
    // The hero steps out into its own glow alone: no moonlight or fire yet.
    figure.darkGlow->SetActive(false);
    figure.darkGlowFire->SetActive(false);
    ShowStars(hero->StarStart);
    const Ref<Label> level = Child<Label>("levelNameLabels");
    level->SetText(LanguageManager::Get("heroes_level_number", {hero->Level}));
    figurine->ShowAtNativeSize(hero->FigurineSprite());

    const Color font = ColorList::GetFontColor(hero->TileType), idle = ColorList::GetIdleColor(hero->TileType);
    level->color = (idle + Color::White) / 2;
    level->shadowColor = (idle + Color::Black) / 2;
    figurineCollectGlow->color = tokensCollectGlow->color = font;
    Child("figurineCollectLabel")->color = font;
    Child("figurineBG")->color = font.WithAlpha(0.7f);
    lockedGlow->color = font.WithAlpha(0.3f);
    Run(AnimateEntrance());
}

Sequence UI_HeroUnlockPopup::AnimateEntrance() {
    // Set before the first wait, so that the first frame already has the flash at full strength
    // and the hero dim; the tweens start one frame later.
    fader->SetAlpha(1);
    flash->SetAlpha(1);
    figure.node->SetScale(2.5f);
    figure.sprite->color = {0.4f, 0.4f, 0.4f, 0.4f};
    co_await NextFrame();

    PunchScale(padlock, 0.5f, 0.7f);
    Flash(padlock, ColorList::Bleach, 0.5f);
    FadeTo(flash, 0, 0.25f).Ease(Ease::InQuart);
    Flash(background, 5, 1.5f).Ease(Ease::OutQuint);
    // Starts at the whole stock: with a cost of 20 and 5 left over the label reads 25/20, and the
    // flights bring it down to 5/20.
    UpdateFigurineLabels(hero->FigCost() + FigurinesLeft);
    Bounce(topContent);
    Fade(topContent, 0, 1, 0.2f);
    co_await Seconds(0.9f);

    co_await FlyFigurines();
    co_await BreakPadlock();
    if (FigurinesLeft > 0) co_await TurnSurplusIntoTokens();
    OfferButton(0.25f);
}

Sequence UI_HeroUnlockPopup::FlyFigurines() {
    // One figurine flies for each that the hero needs, up to a swarm that still lands within a few seconds.
    const CountSteps flights(hero->FigCost(), kMostFlights);
    Tween last;
    for (int i = 0; i < flights.Count(); ++i) last = Launch(figurine->Clone(), i);
    PlaySfx(SoundClips::HeroShimmer);

    for (int step = 1; step <= flights.Count(); ++step) {
        co_await Seconds(4 * Time::Delta);
        UpdateFigurineLabels(hero->FigCost() - flights.At(step) + FigurinesLeft);
    }
    // The last copy has the longest flight, so once it lands the others have landed too and none
    // is still on its way to the padlock that breaks next.
    co_await last;
}

Tween UI_HeroUnlockPopup::Launch(const Ref<Node>& copy, int index) {
    // The copies start together but land a tenth of a second apart: index 0 after 0.7 seconds,
    // index 29 after 3.6.
    const float seconds = 0.7f + index / 10.0f;
    copy->depth = 152 + index;
    copy->SetScreenPosition(copy->ScreenPosition() + Vec2{Random::Range(-60, 61), Random::Range(-60, 61)});
    PunchScale(copy, 0.5f, 0.3f * seconds);

    const Ref<Node> halo = copy->ChildAt(0);
    PunchScale(halo, 0.2f, 0.6f * seconds);
    Fade(halo, 1, 0.1f, 0.35f);
    return MoveToWorld(copy, padlock->WorldPosition(), seconds).Ease(Ease::InExpo).OnComplete(this, [this, copy] {
        copy->Destroy();
        PlayCollect();
    });
}

void UI_HeroUnlockPopup::PlayCollect() {
    PlaySfx(SoundClips::EnergyCharge);
    // Landings follow each other as fast as these effects last, so the previous ones are finished
    // first and the padlock doesn't keep a half-punched scale.
    Tweens::Complete(padlock);
    Flash(padlock, ColorList::Bleach, 0.1f);
    PunchScale(padlock, 0.4f, 0.1f);
    // Each landing adds two percent: from 2.5, thirty landings give about 4.5, and BreakPadlock
    // then settles the hero at 4.
    figure.node->scale *= 1.02f;
}

void UI_HeroUnlockPopup::UpdateFigurineLabels(int count) {
    figurinesLabels->SetText(fmt::format("{}{}[-]{}/{}", ColorList::GetFontString(hero->TileType, true), count,
                                         ColorList::GetIdleString(hero->TileType, true), hero->FigCost()));
}

Sequence UI_HeroUnlockPopup::BreakPadlock() {
    for (const AnimatedFXtype effect : {AnimatedFXtype::BigPoof, AnimatedFXtype::Plin, AnimatedFXtype::Damage})
        ShowEffect(effect, padlock);
    ShowEffect(AnimatedFXtype::SparklesTallBig, figure.sprite);
    ShowEffect(AnimatedFXtype::SparklesColored, heroNameLabels);
    padlock->SetActive(false);
    Tint(figure.sprite, ColorList::Bleach, Color::White, 0.4f);
    Fade(figure.glow, 1, 0.15f, 2);
    ScaleTo(figure.node, 4, 1).Ease(Ease::OutElastic);
    sprinkleFX->SetActive(true);
    co_await Seconds(0.1f);

    ShowEffect(AnimatedFXtype::SparklesColored, lockedGlow);
    lockedLabels->SetText(LanguageManager::Get("unlocked"));
    HeroLooks::Paint(*lockedLabels, hero->TileType);
    Flash(lockedLabels, ColorList::Bleach, 0.4f);
    Bounce(lockedLabels);
    lockedGlow->SetActive(true);
    Bounce(lockedGlow);
    Fade(lockedGlow, 1, 0.2f, 1);
    PlaySfx(SoundClips::HeroJingle);
    co_await Seconds(1);
}

Sequence UI_HeroUnlockPopup::TurnSurplusIntoTokens() {
    ShowEffect(AnimatedFXtype::Plin, figurineCollectGlow);
    figurineCollectGlow->SetActive(true);
    Fade(tokensCollectGlow, 1, 0, GlowSeconds());
    // The count into tokens waits until the player lets go of a touch.
    co_await Until(Input::WentUp);

    figurineCollectGlow->SetActive(false);
    figurine->ShowAtNativeSize(hero->TokenSprite());
    Child<Label>("figurineTitleLabels")->SetText(LanguageManager::Get("Tokens"));
    HeroLooks::Paint(*figurinesLabels, hero->TileType);
    CheerTokens();
    // Multiplied in 64 bits and then capped, since a large surplus times the rate could overflow
    // an int.
    const CountSteps steps(SaturateToInt(std::int64_t{FigurinesLeft} * Tuning::RepeatedFigurineTokenConversion));
    for (int step = 1; step <= steps.Count(); ++step) {
        figurinesLabels->SetText(fmt::format("+{}", steps.At(step)));
        if (step % 2 == 0) PlaySfx(SoundClips::Coin);
        co_await Seconds(2 * Time::Delta);
    }

    CheerTokens();
    PlaySfx(SoundClips::HeroJingle);
    ShowEffect(AnimatedFXtype::SparklesColored, figurineCollectGlow);
    co_await Seconds(1);
}

float UI_HeroUnlockPopup::GlowSeconds() {
    // Five leftovers glow for 1 second; from 20 on it stays at 4.
    return 0.2f * std::min(FigurinesLeft, kMostGlowingFigurines);
}

void UI_HeroUnlockPopup::CheerTokens() {
    // The tap may come while the first glow is still fading, so that fade is dropped and a new one
    // starts at full strength.
    Tweens::Kill(tokensCollectGlow);
    Fade(tokensCollectGlow, 1, 0, GlowSeconds());
    Flash(figurine, ColorList::Bleach, 0.4f);
    Bounce(figurine);
    Bounce(figurinesLabels);
}
