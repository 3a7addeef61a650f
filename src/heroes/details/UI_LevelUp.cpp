/*
 * Applies the upgrade first and celebrates it afterwards. OnEnable writes the old numbers,
 * upgrades the hero through UserProfile, writes the new numbers from the same hero record and
 * starts AnimateLevelUp, which uncovers them row by row. The static Evolve chooses between star
 * and levels throughout and is cleared in OnDisable, so it has to be set again before each
 * evolution. A tap sets SkipAnims, which Pace reads anew at each later step.
 */
#include "heroes/details/UI_LevelUp.h"

#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/tables/HeroDB.h"
#include "heroes/details/UI_CharacterInfo.h"
#include "profile/UserProfile.h"

using Enums::AnimatedFXtype;
using Enums::SoundClips;

REGISTER_COMPONENT(UI_LevelUp);

namespace {

// Lifts the node by 300 and lets it fall back: from y 100 it jumps to 400 and returns to 100. The
// resting place is read from the node itself, so a second call during the fall would take a point
// in mid-air for it.
void DropIn(const Ref<Node>& node, float seconds) {
    const float restY = std::exchange(node->position.y, node->position.y + 300);
    MoveY(node, restY, seconds).Ease(Ease::OutBack);
}

} // namespace

void UI_LevelUp::OnEnable() {
    IsOn = true;
    Events::Instance->UI_LEVELUP_HERO_SCREEN_LAUNCH();
    SetTheStage(HeroDB::GetData(UI_CharacterInfo::SelectedHero));
    LightTheGlows();
    // Drawn before the upgrade, so an evolution starts with the old stars on show.
    ShowStars(hero->Stars);
    level.node->Child<Label>("title")->SetText(LanguageManager::Get(Evolve ? "heroes_levelmax" : "heroes_power"));

    WriteNumbers(&Row::before);
    // Must stay between the two writes: both read the live hero, so an earlier or later upgrade
    // would give two equal columns.
    UpgradeHero();
    WriteNumbers(&Row::after);
    const Ref<Label> levelLine = Child<Label>("LevelDisplayLabels");
    if (!Evolve) levelLine->SetText(LanguageManager::Get("heroes_level_number", {hero->Level}));
    PaintOld(*levelLine);

    PaintRows();
    Run(AnimateLevelUp());
}

/// A soft halo in the hero's highlight; only a dark hero, by moonlight, also stands in its own glow and fire.
void UI_LevelUp::LightTheGlows() const {
    figure.glow->color = ColorList::GetHighlightColor(hero->TileType, 0.15f);
    const bool moonlit = hero->IsDark && UserProfile::IsDarkModeUnlocked();
    figure.darkGlow->SetActive(moonlit);
    figure.darkGlowFire->SetActive(moonlit);
    if (!moonlit) return;
    const bool alight = hero->IsUnlocked() || hero->IsReadyToUnlock();
    figure.darkGlow->color = ColorList::GetHighlightColor(hero->TileType, alight ? 1 : 0.5f);
    figure.darkGlowFire->color = ColorList::GetFontColor(hero->TileType, alight ? 0.3f : 0);
}

void UI_LevelUp::WriteNumbers(Ref<Label> Row::*column) const {
    (level.*column)->SetText(Core::GroupThousands(Evolve ? hero->LevelMax() : hero->PowerAmu()));
    (attack.*column)->SetText(Core::GroupThousands(hero->DamageAmu()));
    (healing.*column)->SetText(Core::GroupThousands(hero->RecoveryAmu()));
    (health.*column)->SetText(Core::GroupThousands(hero->HealthAmu()));
}

void UI_LevelUp::UpgradeHero() const {
    // A MultiCounter of 0 or 1 means one level; 3 means three levels in one call.
    if (Evolve)
        UserProfile::UpgradeHeroStars(hero->Index);
    else if (UI_CharacterInfo::MultiCounter < 2)
        UserProfile::UpgradeHeroLevel(hero->Index);
    else
        UserProfile::UpgradeHeroMultipleLevels(hero->Index, UI_CharacterInfo::MultiCounter);
}

/// The numbers before the upgrade are in the hero's hybrid shade.
void UI_LevelUp::PaintOld(Label& label) const {
    label.color = ColorList::GetHybridColor(hero->TileType);
    label.shadowColor = ColorList::GetIdleColor(hero->TileType);
}

void UI_LevelUp::PaintRows() const {
    const Color font = ColorList::GetFontColor(hero->TileType);
    // The list copies the rows, but the copies refer to the same nodes, so the paint still reaches
    // the screen.
    for (const Row& row : {level, attack, healing, health}) {
        PaintOld(*row.before);
        HeroLooks::Paint(*row.after, hero->TileType);
        row.after->SetAlpha(0);
        row.glow->color = font.WithAlpha(0);
        row.glow->SetScale(2);
    }
    level.before->position.x = 0;
    Child("Starburst")->SetActive(Evolve);
    Child("Starburst/rays")->color = font.WithAlpha(0.7f);
}

Sequence UI_LevelUp::AnimateLevelUp() {
    starNode->SetAlpha(0);
    co_await Seconds(0.05f + Time::Delta);
    AnimateHeroIn();
    if (Evolve) co_await AnimateNewStar();
    co_await Seconds(Pace(0.4f));

    FadeTo(level.node, 1, Pace(0.3f));
    Fade(level.before, 0, 1, Pace(1));
    sprinkleFX->SetActive(true);
    if (!Evolve) AnimateLevelText();
    co_await Seconds(Pace(0.45f));

    FadeTo(StatsNode, 1, Pace(2)).Ease(Ease::OutQuint);
    co_await Seconds(Pace(0.35f));

    Reveal(level, Pace(1));
    FadeTo(level.node->Child("arrow"), 0.55f, Pace(0.3f));
    // Mirrors the place of the new number: with after at x 120, before slides from 0 to -120.
    MoveX(level.before, -level.after->position.x, Pace(0.5f)).Ease(Ease::OutQuint);
    co_await Seconds(0.3f);

    // Pointers, not copies, because the loop compares addresses to tell the rows apart. The waits
    // are 0.3, 0.3 and 0.5 seconds, or half of that after a tap.
    for (const Row* row : {&attack, &healing, &health}) {
        const float pace = row == &healing ? 1 : Pace(1);
        Reveal(*row, pace);
        PunchScale(row->after, 0.4f, 0.5f * pace, 2, 0.2f);
        co_await Seconds(Pace(row == &health ? 0.5f : 0.3f));
    }
    OfferButton(0.5f);
}

void UI_LevelUp::AnimateHeroIn() {
    // Taps count only from here on, so one made before the hero appears doesn't shorten anything.
    watching = true;
    fader->SetAlpha(1);
    Fade(flash, 1, 0, 0.3f);
    Flash(figure.sprite, ColorList::Bleach, 1.2f).Ease(Ease::OutQuint);
    Flash(background, 5, 1.5f).Ease(Ease::OutQuint);
    Fade(heroNameLabels, 0, 1, Pace(1.5f));
    DropIn(heroNameLabels, Pace(0.4f));
}

Sequence UI_LevelUp::AnimateNewStar() {
    DropIn(starNode, Pace(0.5f));
    FadeTo(starNode, 1, Pace(0.3f));
    // Ends the flash that AnimateHeroIn began, which would otherwise still be changing this
    // sprite's colour during the fade.
    Tweens::Complete(figure.sprite);
    FadeTo(figure.sprite, 0.2f, 0.3f);
    co_await Seconds(0.3f);

    StarFX->SetScale(5);
    ScaleTo(StarFX, 8, 0.5f).Ease(Ease::OutElastic);
    Tint(StarFX, {8, 8, 8, 0}, Color::White, 0.4f);
    co_await Seconds(0.5f);

    // The upgrade is done, so Stars includes the new one: at 4 stars it is child 3.
    const Ref<Node> newStar = stars->ChildAt(hero->Stars - 1);
    ScaleTo(StarFX, stars->scale, 0.7f).Ease(Ease::InBack);
    MoveToWorld(StarFX, newStar->WorldPosition(), 0.7f).Ease(Ease::InQuint);
    // A tenth of a second short of the flight, so the poof is already there as the star arrives.
    co_await Seconds(0.6f);

    HeroLooks::ShowEffect(AnimatedFXtype::Poof, newStar);
    Tint(figure.sprite, ColorList::Bleach, Color::White, 1);
    PlaySfx(SoundClips::StarFly);
}

void UI_LevelUp::AnimateLevelText() {
    Fade(LevelUpText, 1, 0, Pace(1)).Ease(Ease::InExpo);
    PunchScale(LevelUpText, 0.4f, Pace(0.2f), 2, 0.2f);
    MoveY(LevelUpText, LevelUpText->position.y + 100, Pace(1)).Ease(Ease::InOutQuad);
    PlaySfx(SoundClips::HeroJingle);
}

// The new number appears at once among sparkles while its glow shrinks from 2 to 1. glowSeconds
// arrives already paced, so it isn't halved again here.
void UI_LevelUp::Reveal(const Row& row, float glowSeconds) {
    HeroLooks::ShowEffect(AnimatedFXtype::SparklesColored, row.after);
    row.after->SetAlpha(1);
    ScaleTo(row.glow, 1, Pace(0.5f));
    Fade(row.glow, 1, 0.1f, glowSeconds).Ease(Ease::OutQuint);
    PlaySfx(SoundClips::HeroShimmer);
}
