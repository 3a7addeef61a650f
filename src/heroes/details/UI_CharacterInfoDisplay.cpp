/*
 * Draws the hero details screen from Data, the profile and the chosen number of levels.
 * UpdateStats redraws it all, one section after another, and can be called at any time once Data
 * is set; ShowChoice and ShowSkill also run alone when an arrow or the skill switch is clicked.
 * The animations at the end are separate from the content: AnimateIntro hides the panel, waits,
 * and then brings it in with AnimateVisuals. Tweens on a node are killed or completed before new
 * values are set, since a running one would overwrite them.
 */
#include "heroes/details/UI_CharacterInfo.h"

#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "heroes/collection/UI_Amulet.h"
#include "heroes/details/HeroDeals.h"
#include "profile/UserProfile.h"

using Enums::HeroTier;

namespace {

constexpr Color leaderSkillColor = Color::Rgb(0xffd95e);
constexpr Color battleSkillColor = Color::Rgb(0x8fdcff);
constexpr Color battleSkillColorSecondary = Color::White;
constexpr float kDimmedArrow = 0.15f;

// Anything other than Rare or Epic gets the red shade. That includes Common, for which ShowFrame
// hides the stripe.
Color StripeColor(HeroTier tier) {
    if (tier == HeroTier::Rare) return {1, 0.6117647f, 0.2f, 1};
    return ColorList::GetHighlightColor(tier == HeroTier::Epic ? Enums::TileType::Purple : Enums::TileType::Red);
}

std::string Abbreviated(int value) {
    return Core::ConvertIntToAbbreviatedString(value, true);
}

} // namespace

void UI_CharacterInfo::UpdateStats() {
    ShowHero();
    ShowFrame();
    ShowNumbers();
    ShowActions();
    // Each redraw goes back to the battle skill, even if the leader skill was on show.
    ShowSkill(false);
    SetupAmulet();
    SetupStars();
}

void UI_CharacterInfo::ShowHero() {
    const bool unlocked = Data->IsUnlocked();
    // The flash after an upgrade may still be colouring the sprite and would undo the tint set
    // below.
    Tweens::Kill(figure.sprite);
    figure.Show(*Data);
    figure.sprite->color = unlocked ? Color::White : Color{0.7f, 0.7f, 0.7f, 0.5f};
    figure.shadow->SetAlpha(unlocked ? 0.2f : 0.1f);
    Child("LockedNode")->SetActive(!unlocked);

    Child<Sprite>("tileIconSprite")->SetSprite(HeroLooks::TileIcon(*Data));
    Child<Sprite>("classIcon")->SetSprite("Class_" + ToString(Data->Class));
    Child<Label>("ClassTypeLabels")->SetText(LanguageManager::Get(ToString(Data->Class)));
    // A badge is found by its node name, the tier's name followed by "Node", so renaming a node in
    // the layout hides that badge.
    for (const Ref<Node>& badge : tierBadges->Children())
        badge->SetActive(badge->name == ToString(Data->Tier) + "Node");
}

void UI_CharacterInfo::ShowFrame() {
    const bool dark = Data->IsDark;
    const Color font = ColorList::GetFontColor(Data->TileType);
    const Ref<Label> name = Child<Label>("TitleNameLabels");
    name->SetText(Data->DisplayName());
    HeroLooks::Paint(*name, Data->TileType);

    // The ribbon's parts are in half units. The stripe lies on the ribbon's body, between its two tails.
    constexpr float kRibbonTails = 34;
    Ribbon->SetSprite(dark ? "ribbonWhiteDark" : "ribbonWhite");
    // A light ribbon is the hero's font colour mixed with two parts of white: a channel of 0.4
    // becomes (0.4 + 2) / 3 = 0.8.
    Ribbon->color = dark ? Color::White : (font + Color::White * 2) / 3;
    Ribbon->gradient = dark ? std::nullopt : ribbonGradient;
    // The name has to be set already, as its printed width decides the rest. A name 200 wide gives
    // a ribbon of 240, a stripe of 202 and an outline of 205, each computed from the one before.
    Ribbon->SetWidth(name->PrintedSize().x / 2 + 140);
    RibbonStripe->SetActive(Data->Tier > HeroTier::Common);
    RibbonStripe->SetWidth(Ribbon->Width() - kRibbonTails - 4);
    RibbonStripe->color = StripeColor(Data->Tier).WithAlpha(0.55f);
    RibbonOutline->SetActive(dark);
    RibbonOutline->SetWidth(RibbonStripe->Width() + 3);
    RibbonOutline->color = font.WithAlpha(Data->IsUnlocked() ? 0.9f : 0.6f);
    // Takes the ribbon's final tint, so it must follow the lines that colour the ribbon.
    Child<Label>("ClassTypeLabels")->color = Ribbon->color;

    bgBg->SetSprite(dark ? "StoneBGframeDark" : "StoneBGframe");
    BG->SetSprite(dark ? "HeroBoxDark" : "StoneBGframe");
    BG->color = dark ? Color::White : bgColor;
    for (const Ref<Sprite>& well : Children<Sprite>("well")) well->SetSprite(dark ? "inset_dark" : "inset");
    Child("stage")->color =
        dark ? ColorList::GetIdleColor(Data->TileType) * Color{0.45f, 0.45f, 0.6f, 1} : (font + Color::White) / 2;
}

void UI_CharacterInfo::ShowNumbers() {
    Child<Label>("AttackLabels")->SetText(Abbreviated(Data->DamageAmu()));
    Child<Label>("HealingLabels")->SetText(Abbreviated(Data->RecoveryAmu()));
    Child<Label>("HealthLabels")->SetText(Abbreviated(Data->HealthAmu()));

    const Ref<Label> power = Child<Label>("PowerLabels");
    power->SetText(Abbreviated(Data->PowerAmu()));
    HeroLooks::Paint(*power, Data->TileType);
    // A level of 0 is shown as 1. The cap after the slash turns red once the level has reached it.
    Child<Label>("LevelLabels")
        ->SetText(fmt::format("{}{}{}/{}", ColorList::GetFontString(Data->TileType, true), std::max(Data->Level, 1),
                              Data->Level == Data->LevelMax() ? "[FF0000]" : "[9F93B1FF]", Data->LevelMax()));
}

void UI_CharacterInfo::ShowActions() {
    const bool unlocked = Data->IsUnlocked();
    // At the cap for its present stars, not necessarily finished: the hero may still evolve, and
    // the evolve button then takes over the green look of the level-up button.
    const bool atCap = unlocked && Data->IsLevelMaxed();
    const int have = HeroDeals::Pieces(*Data);

    TokenWidget->UpdateToken(*Data, unlocked);
    // UpdateToken comes first; the requirement for several levels then replaces what it showed for
    // one.
    if (MultiCounter > 1) TokenWidget->UpdateTokenRequirements(*Data, MultiCounter);
    Child<Label>("TokensTitleLabels")->SetText(LanguageManager::Get(unlocked ? "Tokens" : "heroes_figs"));
    InfoButton->SetAlpha(unlocked ? 0 : 1);
    // Selling is offered only when the hero is maxed out and there is something left to sell.
    SellButton->SetActive(Data->IsMaxedOut() && have > 0);

    Child("LevelUpButtonNode")->SetAlpha(atCap ? 0 : 1);
    Child("MaxedButtonNode")->SetAlpha(atCap ? 1 : 0);
    EvolutionHighlight->SetActive(have >= Data->TokenCost());
    LevelUpButton->Child<Sprite>("icon")->SetSprite(Data->IsDark ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x");
    ShowChoice();

    // An unlocked hero shows either the full-stars mark or the evolve button, depending on whether
    // it has reached StarMax. A locked one shows neither.
    Child("MaxStarsNode")->SetActive(unlocked && Data->Stars >= Data->StarMax);
    EvolveButton->SetActive(unlocked && Data->Stars < Data->StarMax);
    EvolveButton->Child<Sprite>("face")->SetSprite(atCap ? "StoneBGframeGreen" : "StoneBGframeButtonLight");
    EvolveButton->Child<Sprite>("shadow")->SetSprite(atCap ? "StoneBGframeGreenBottom" : "StoneBGframeButtonBottom");
    EvolveButtonLabels->color = atCap ? LevelUpEvolveLabels->color : idleFontColor;
    EvolveButtonLabels->outlineColor = atCap ? LevelUpEvolveLabels->outlineColor : idleFontColorSec;
    Child("EvolveButtonHighlight")->SetActive(Data->IsReadyToEvolve());
}

/// The number of levels chosen, and what they will cost.
void UI_CharacterInfo::ShowChoice() {
    // Only an unlocked hero is offered several levels at once.
    const bool several = Data->IsUnlocked() && MultiCounter > 1;
    LevelUpEvolveLabels->SetText(several ? LanguageManager::Get("btn_levelup_times", {MultiCounter})
                                         : LanguageManager::Get(Data->IsUnlocked() ? "btn_levelup" : "btn_unlock"));
    LevelUpCostLabels->SetText(Core::GroupThousands(Price()));
    // Red means that the coins of the hero's own side do not cover the total for all the levels
    // chosen.
    LevelUpCostLabels->color = HeroDeals::Purse(*Data) < Price() ? Color::Red
                               : Data->IsDark                    ? ColorList::DarkGoldFontColor
                                                                 : ColorList::GoldFontColor;

    // With no list both arrows vanish. Otherwise an arrow that cannot move is dimmed: at 3 of 3
    // prices the up arrow is at 0.15 and the down arrow at 1.
    const auto alpha = [this](bool canMove) { return multiPrices.empty() ? 0 : canMove ? 1 : kDimmedArrow; };
    ArrowUpButton->SetAlpha(alpha(MultiCounter < std::ssize(multiPrices)));
    ArrowDownButton->SetAlpha(alpha(MultiCounter > 1));
}

void UI_CharacterInfo::ShowSkill(bool leader) {
    leaderOn = leader;
    const Ref<Label> title = Child<Label>("BattleSkillTitleLabel");
    title->SetText(LanguageManager::Get(leader ? "heroes_leader_skill" : "heroes_battle_skill"));
    title->color = leader ? leaderSkillColor : battleSkillColor;

    const Ref<Label> initial = SkillSwitchButton->Child<Label>("caption");
    // The button carries the letter and colour of the skill it would switch to, not of the one on
    // show.
    initial->SetText(leader ? "B" : "L");
    initial->color = leader ? battleSkillColorSecondary : leaderSkillColor;
    Tweens::Complete(SkillSwitchButton);
    Flash(SkillSwitchButton->Child("face"), ColorList::Bleach, 0.4f);
    PunchScale(SkillSwitchButton, 0.35f, 0.3f);

    Tweens::Complete(LeaderSkillLabel);
    LeaderSkillLabel->SetText(leader ? Data->MyLeaderSkill.StringFormatted() : Data->MyBattleSkill.StringFormatted());
    LeaderSkillLabel->color = leader ? leaderSkillColor : battleSkillColorSecondary;
    Fade(LeaderSkillLabel, 0, 1, 0.2f);
    PunchScale(LeaderSkillLabel, 0.15f, 0.3f);
}

void UI_CharacterInfo::SetupAmulet() {
    const bool open = UserProfile::IsDarkModeUnlocked();
    Child("AmuletFader")->SetAlpha(open ? 1 : 0);
    if (!open) return;

    Child<UI_Amulet>("AmuletWidget")->Init(Data->Class);
    // The bonus is the difference between the hero's power and its power computed with a factor
    // argument of 1. Zero or less leaves the label empty.
    const int bonus = Data->PowerAmu() - Data->GetPowerSpecificAmu(1);
    Child<Label>("AmuletBonusLabel")
        ->SetText(bonus > 0 ? '+' + Core::ConvertIntToAbbreviatedString(bonus, bonus < 200000) : "");
}

void UI_CharacterInfo::SetupStars() {
    const bool small = Data->StarMax > 6;
    // More stars stand closer together: up to five are 36 apart, six are 34, and seven or more use
    // the small sprites at 29.
    const int spacing = small ? 29 : Data->StarMax == 6 ? 34 : 36;
    // At least StarStart stars are lit, so a hero whose own count is still below that shows the
    // stars it starts with.
    HeroLooks::ShowStars(*Stars, Data->StarMax, std::max(Data->StarStart, Data->Stars), spacing,
                         small ? "star_node_small" : "star_node2", small ? "star_node_off2_small" : "star_node_off2");
    for (const Ref<Node>& star : Stars->Children())
        star->color = Data->IsDark && Data->IsLocked() ? Color::Grey : Color::White;
}

// Stops any earlier fade so that the latest request wins. The tween is returned so that the caller
// can choose its easing.
Tween UI_CharacterInfo::FadePanel(float alpha, float seconds) {
    Tweens::Kill(Fader);
    return FadeTo(Fader, alpha, seconds);
}

Sequence UI_CharacterInfo::AnimateIntro() {
    Tweens::Kill(Fader);
    Tweens::Kill(buttonsNode);
    Fader->SetAlpha(0);
    buttonsNode->position.y = btsPosYoff;
    // The panel stays hidden for about two frames while the redrawn content settles, and only then
    // starts to move.
    co_await Seconds(2 * Time::Delta);

    PlaySfx(Enums::SoundClips::SlideSoft);
    MoveY(buttonsNode, btsPosY, 0.65f).Ease(Ease::InOutBack);
    FadePanel(1, 0.15f);
    AnimateVisuals();
}

void UI_CharacterInfo::AnimateVisuals() {
    // Bring leftovers of an earlier run to their end before the start values are set, or they
    // would go on changing the same nodes.
    for (const Ref<Node>& node : {TopRibbonAnimator, ContentScaler, ContentAlpha, BGborder, tierBadges})
        Tweens::Complete(node);
    TopRibbonAnimator->position.y = -25;
    MoveY(TopRibbonAnimator, 0, 0.9f).Ease(Ease::OutElastic);
    PunchScale(ContentScaler, 0.07f, 0.4f);
    Flash(BG, Color::White * 1.1f, 0.3f);
    Fade(ContentAlpha, 0, 1, 0.3f);
    BGborder->color = ColorList::GetFontColor(Data->TileType);
    Fade(BGborder, 1, 0, 0.8f);
    Fade(tierBadges, 0, 1, 0.5f);
}
