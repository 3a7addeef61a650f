// The card: its look, its charge and its paralysis.

#include "battle/fight/Hero.h"

#include "app/StateManager.h"
#include "battle/board/GameManager.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/ScreenUtil.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/FXManager.h"
#include "tutorial/TutorialManager.h"

using Enums::SoundClips;

// Registers the component under its class name. Widgets are bound by child name in the header's
// field initialisers, so the node names there must match the card's scene.
REGISTER_COMPONENT(Hero);

namespace {

constexpr int kFullBar = 88;
constexpr int kProjectiles = 5;
constexpr int kStarsInRow = 5;
constexpr float kHighlightOffset = 4;
constexpr Color kHalfWhite = Color::White / 2;

// Does nothing while tutorials are unavailable, while the main flow is unfinished, or once this
// moment has been taught. The moment is marked complete straight after it is played, so later
// charges stay silent.
void TeachSkillOnce() {
    constexpr auto kMoment = Enums::TutorialMoment::HeroSkill;
    if (!TutorialManager::IsTutorialAvailable || TutorialManager::TutorialFlow != Enums::TutorialFlow::Finished ||
        TutorialManager::IsTutorialized(kMoment))
        return;
    TutorialManager::Play(kMoment);
    TutorialManager::CompleteTutorialMoment(kMoment);
}

} // namespace

void Hero::InitHero(HeroPtr data, int posIndex) {
    Events::Instance->On_Move_Finish.Subscribe(this, &Hero::OnMoveFinish);
    // Data must be set before the calls below, because Colour() reads it and almost all of them
    // ask for the colour.
    Data = std::move(data);
    _posIndex = posIndex;

    DressFrame();
    AttackIcon->ShowAtNativeSize(ToString(Colour()) + "_tileicon_00_null");
    HeroSprite->ShowAtNativeSize(Data->PortraitSprite());
    ProgressBar->SetSprite("progress_bar_" + ToLower(ToString(Colour())));
    TintWidgets();
    ShowStars();
    if (StateManager::IsArenaBattle()) ShowArenaBonus();

    // A pool of five: the scene's own projectile and four clones. AttackEnemy takes whichever is
    // inactive.
    projectiles = {Projectile};
    while (projectiles.size() < kProjectiles) projectiles.push_back(Projectile->Clone());
    RegisterButton(HeroBg, &Hero::HeroClick, false);
    Run(AnimateEntrance());
}

void Hero::DressFrame() {
    const bool dark = StateManager::IsDarkBattle();
    // Both frame colours are kept because GrayOut tints back and forth between them. In a light
    // battle the idle one is halfway between white and the hero's font colour; in a dark battle it
    // is plain white.
    idleColor = dark ? Color::White : (Color::White + ColorList::GetFontColor(Colour())) / 2;
    offColor = dark ? Color::Grey : (ColorList::GetIdleColor(Colour()) + Color::Grey) / 2;
    HeroBg->SetSprite("hero_card_" + ToString(Colour()) + (dark ? "_dark" : ""));
    HeroBg->color = idleColor;
    moonGlow->SetActive(dark);
    moonGlow->color = ColorList::GetFontColor(Colour(), 0.4f);
}

void Hero::TintWidgets() {
    const auto font = [&](float alpha) { return ColorList::GetFontColor(Colour(), alpha); };
    SkillGlow->color = SkillBorder->color = DamageLabels->color = ProjectileSprite->color = font(1);
    // These start with alpha 0 and show up when a later fade raises it.
    FrameHighlight->color = SkillHighlight->color = Arrow->color = MultiplierTopLabels->color = font(0);
    ProjectileGlow->color = ArrowGlow->color = font(0.5f);
    MultiplierTopGlow->color = font(0.2f);
    SlotBorder->color = ColorList::GetSecondaryColor(Colour(), 0.5f);
    DamageGlow->color = ColorList::GetHighlightColor(Colour(), 0.25f);
}

/// The sixth and seventh stars lie over the first two.
void Hero::ShowStars() {
    // The sprite starts one star wide and is widened by the count, so this must run once per card.
    // Three stars give three widths; seven give five here, and the other two come from SixthStar.
    Stars->SetWidth(Stars->Width() * std::clamp(Data->Stars, 0, kStarsInRow));
    SixthStar->SetActive(Data->Stars > kStarsInRow);
    if (Data->Stars == kStarsInRow + 2) SixthStar->SetWidth(SixthStar->Width() * 2);
    if (!StateManager::IsDarkBattle()) return;
    // The suffix is added to the current name, so a second run would ask for a sprite ending in
    // "_dark_dark".
    for (const Ref<Sprite>& row : {Stars, SixthStar}) row->SetSprite(row->SpriteName() + "_dark");
}

// ArenaBonus keeps its neutral 1 outside the arena, so previews and skills can multiply by it
// without asking. A bonus of 1 shows no label.
void Hero::ShowArenaBonus() {
    ArenaBonus = Data->ArenaBonusMultiplier();
    if (ArenaBonus <= 1) return;
    const Color font = ColorList::GetFontColor(Colour());
    ArenaBonusLabels->SetText(LanguageManager::Get("multiplier", {ArenaBonus}));
    ArenaBonusLabels->Require<PropertyTween>()->SetColors((ColorList::GetIdleColor(Colour()) + font) / 2,
                                                          (font + Color::White) / 2);
    ArenaBonusLabels->SetActive(true);
    ArenaBonusGlow->color = ColorList::GetHighlightColor(Colour(), 0.25f);
    ArenaBonusGlowBorder->color = font.WithAlpha(0.35f);
}

Sequence Hero::AnimateEntrance() {
    Node& slot = GetNode();
    slot.SetScale(1.2f);
    Fader->SetAlpha(0);
    co_await Seconds(Tuning::AnimHeroIntroductionDelay);

    // Stores the resting height and shifts the card by 130 in one step, so a card that rests at 0
    // starts at 130 and eases back to 0.
    const float rest = std::exchange(slot.position.y, slot.position.y + 130);
    FadeTo(Fader, 1, 0.3f);
    // Later positions take longer, which staggers the row: position 0 scales for 0.6 s and
    // position 3 for 1.6 s.
    ScaleTo(slot, 1, _posIndex / 3.0f + 0.6f).Ease(Ease::OutElastic);
    MoveY(slot, rest, _posIndex / 10.0f + 0.5f).Ease(Ease::OutQuart);
    Fade(FrameHighlight, 1, 0, 1);
    Flash(HeroBg, 2, 1);
    co_await Seconds(_posIndex / 10.0f + 0.2f);
    if (Data->Index == 0) PlayVariedSfx(SoundClips::Jump, 0.9f, 1.1f);
}

void Hero::GrayOut(bool state) {
    constexpr float kSeconds = 0.2f;
    const Color shade = state ? Color::Grey : Color::White;
    FadeTo(SlotBorder, state ? 0.2f : 0.5f, kSeconds);
    // Finishes a tint or flash still running on the frame, so that it does not go on writing the
    // colour under the new tint.
    Tweens::Complete(HeroBg);
    Tint(HeroBg, HeroSprite->color, state ? offColor : idleColor, kSeconds);
    for (const Ref<Sprite>& sprite : {HeroSprite, AttackIcon, ProgressBar}) TintTo(sprite, shade, kSeconds);
    for (const Ref<Sprite>& row : {Stars, SixthStar}) TintTo(row, state ? kHalfWhite : Color::White, kSeconds);

    if (!IsSkillReady()) return;
    FadeSkillGlow(state ? 0 : 1, kSeconds);
    if (state) return;
    // ChargeSkill runs after the card has been lit, so the flourish waits for the next
    // GrayOut(false). The exchange clears the flag, and later calls give just a short flash until
    // the skill is charged again.
    if (std::exchange(showSkill, false))
        PlayChargedFlourish();
    else
        Fade(SkillHighlight, 0.5f, 0, 0.3f);
}

/// The glow lies behind the card and the rim in front of it, so each has a fader.
void Hero::FadeSkillGlow(float alpha, float seconds) {
    for (const Ref<Node>& fader : {SkillGlowFader, readyFader}) {
        // The old fade is stopped where it stands, so the new one goes on from the current alpha
        // without a jump.
        Tweens::Kill(fader);
        FadeTo(fader, alpha, seconds);
    }
}

void Hero::PlayChargedFlourish() {
    // An odd number of yoyo loops ends on the way down, so the highlight is left at 0 after 7 x
    // 0.12 = 0.84 s.
    Fade(SkillHighlight, 1, 0, 0.12f).Ease(Ease::Linear).Loops(7, Loop::Yoyo);
    PlaySfx(SoundClips::SkillCharged, true);
    TeachSkillOnce();
}

void Hero::HighlightHero(bool state) {
    // Tiles land in quick succession and each asks for the highlight; a repeated state returns
    // here, so the lift does not start over.
    if (std::exchange(highlighted, state) == state) return;
    if (state) {
        MoveY(HeroSprite, originalPos.y + kHighlightOffset, 0.2f).Ease(Ease::OutQuint);
    } else {
        Tweens::Complete(DamageFader);
        FadeTo(DamageFader, 0, 0.5f).Ease(Ease::InQuint);
        MoveY(HeroSprite, originalPos.y, 0.5f).Ease(Ease::InQuint);
    }
    GrayOut(!state);
}

void Hero::OnMoveFinish() {
    GrayOut(false);
    if (IsParalyzed()) CountDownParalysis();
}

bool Hero::IsSkillReady() const {
    return skillProgress >= Tuning::SkillRequirement;
}

void Hero::AbsorbTile() {
    Fade(FrameHighlight, 0.4f, 0, 0.2f);
    HighlightHero(true);
    // Each tile that arrives plays the flash from its start, sound and all.
    flash.Stop();
    flash = Run(AbsorbFlash());
    // Charge stops counting at the requirement, so surplus tiles are not saved for the next skill.
    // Whisps never charge.
    if (!IsSkillReady() && !Data->IsWhisp()) ChargeSkill();
}

void Hero::ChargeSkill() {
    const float charge = static_cast<float>(++skillProgress) / Tuning::SkillRequirement;
    // The bar grows from its scene width to kFullBar. With an empty width of 8 and half the
    // charge, it is 8 + 0.5 x 80 = 48 wide.
    ProgressBar->SetWidth(emptyBar + TruncateToInt(Clamp01(charge) * (kFullBar - emptyBar)));
    if (!IsSkillReady()) return;
    SkillGlow->SetActive(true);
    FadeSkillGlow(1, 0);
    showSkill = true;
}

Sequence Hero::AbsorbFlash() {
    flashT = 0;
    // Nothing else tweens the portrait's scale, and its rise goes on beneath the flash.
    PlaySfx(SoundClips::HeroCollect);
    while (flashT <= 1) {
        // The last pass overshoots 1 and is clamped, so the portrait ends at scale 1 and the
        // highlight at 0 whatever the frame rate.
        flashT += Time::Delta / 0.2f;
        const float eased = Curve(Ease::OutQuad).Evaluate(Clamp01(flashT));
        HeroSprite->SetScale(Lerp(1.1f, 1.0f, eased));
        FrameHighlight->SetAlpha(1 - eased);
        co_await NextFrame();
    }
    flashT = 0;
}

void Hero::Paralyze() {
    // Must come before the turns are added, since IsParalyzed tests that very number. Paralysing a
    // card again adds to the turns it has left: 2 left and a length of 3 make 5.
    justParalyzed = !IsParalyzed();
    ParalyzeTurn += Tuning::ParalyzeLength;
    ParalyzeNode->SetActive(true);
    Fade(ParalyzeNode, 0, 1, 0.2f);
    ParalyzeLabels->SetText(std::to_string(ParalyzeTurn));
    FXManager::Instance->ShowAnimatedFX(Enums::AnimatedFXtype::BigPoof,
                                        VectorX::AddOffsetY(GetNode().WorldPosition(), 50));
}

void Hero::CountDownParalysis() {
    // The turn in which it began does not count.
    if (std::exchange(justParalyzed, false)) return;
    // With a length of 3, the first move's end is skipped above, the next two show 2 and 1, and
    // the fourth reaches 0 and frees the tiles of this colour.
    if (--ParalyzeTurn > 0) {
        ParalyzeLabels->SetText(std::to_string(ParalyzeTurn));
        PunchScale(ParalyzeLabels, 0.3f, 0.5f);
    } else {
        FadeTo(ParalyzeNode, 0, 0.2f);
        GameManager::Instance->ParalyzeTiles(Colour(), false);
    }
}
