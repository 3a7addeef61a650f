/*
 * Fills one reward card from its prize. Init puts the card back to its plain look, then ShowPrize
 * hands over to a helper for the kind of prize, which sets icon, texts and colours and notes in
 * the show flags which parts are in use. Hero prizes must pass through ShowHero first, because the
 * progress and figurine steps read the hero it stores in hd. Owned counts come straight from the
 * profile and so include the prize, which has been granted before the card is filled.
 */
#include "fx/results/UI_RewardItem.h"

#include "app/StateManager.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "engine/services/Localization.h"
#include "engine/ui/SpriteAnimation.h"
#include "fx/results/UI_ResultsPopup.h"
#include "map/UI_LevelInfo.h"
#include "profile/UserProfile.h"

using Enums::HeroTier;
using Enums::ItemType;
using Enums::LevelDrop;
using Enums::TileType;

REGISTER_COMPONENT(UI_RewardItem);

void UI_RewardItem::TextStyle::ApplyTo(Label& label) const {
    // A style given one colour has its foot equal to its top, so the gradient comes out flat.
    label.gradient = true;
    label.gradientTop = top;
    label.gradientBottom = foot;
    label.outlineColor = outline;
}

namespace {

/// Spices are named "ingredient_00_Basil".
constexpr size_t kSpicePrefixLength = 14;
// 19999 is still written out in full, and 20000 becomes "20K".
constexpr int kLongestGoldAmount = 19999;
/// Gold in thousands ("50K") is short, and is drawn that much larger.
constexpr float kThousandsFontScale = 1.75f;

std::string Owned(int count) {
    return LanguageManager::Get("reward_owned_count", {count});
}

bool ShowsDarkCurrencies() {
    // An open arena popup keeps plain gold in its light look even if the battle state is dark.
    return StateManager::IsDarkBattle() && !UI_ArenaPopup::Instance;
}

} // namespace

void UI_RewardItem::Init(Data data) {
    ItemData = data;
    quickloot = UI_LevelInfo::IsQuickLoot;
    // Shared by all cards, so filling any one of them clears it for the others as well.
    Animating = false;
    fader->SetAlpha(0);
    // The plain colour goes on before ShowPrize, which may replace it with a tier's.
    background->color = TierColors.at(0).WithAlpha(bgAlpha);
    TitleNameLabel->SetText(Localization::ToUpper(LanguageManager::Get(ToString(data.Type))));
    ShowPrize();
    // Has to follow ShowPrize, which decides showTopCount. A single token, figurine or ingredient
    // gets no count.
    if (showTopCount) amountLabels->SetText(LanguageManager::Get("amount_times", {data.Amount}));
}

void UI_RewardItem::ShowPrize() {
    static constexpr TextStyle kGems{Color::Rgb(0xffe9ff), Color::Rgb(0xff9be6)};
    static constexpr TextStyle kExperience{Color::Rgb(0xe2faff), Color::Rgb(0x6fd4ff)};
    static constexpr TextStyle kEnergy{Color::Rgb(0xffe4d2), ColorList::EnergyFontColor};
    static constexpr TextStyle kArenaCoins{ColorList::ArenaKeyFontColor};

    const Data& data = ItemData;
    // A kind without a case here leaves the card with its title and no picture.
    switch (data.Type) {
    case ItemType::Token: ShowToken(); break;
    case ItemType::Figurine: ShowFigurine(); break;
    case ItemType::Gold:
    case ItemType::DarkGold:
        ShowGold(data.Type == ItemType::DarkGold || ShowsDarkCurrencies(), UI_ResultsPopup::_goldMultiplier);
        break;
    case ItemType::Spice:
    case ItemType::Material: ShowIngredient(); break;
    case ItemType::Key:
    case ItemType::DarkKey: ShowGoldChestKey(data.Type == ItemType::DarkKey || StateManager::IsDarkBattle()); break;
    case ItemType::Gems: ShowCurrency("icon_gems", std::to_string(data.Amount), kGems); break;
    case ItemType::XP:
        ShowCurrency("icon_xp", std::to_string(data.Amount), kExperience);
        ShowMultiplier(LevelDrop::xp_2x, UI_ResultsPopup::_xpMultiplier, kExperience);
        break;
    case ItemType::Energy:
        ShowCurrency("icon_energy", Core::GroupThousands(data.Amount), kEnergy);
        ShowSubTitle(LanguageManager::Get("gift_pop_stamina"));
        break;
    case ItemType::ArenaCoins:
        ShowCurrency("skull_coin", Core::GroupThousands(data.Amount), kArenaCoins);
        ShowSubTitle(LanguageManager::Get("arena_coins"));
        break;
    default: break;
    }
}

void UI_RewardItem::ShowToken() {
    ShowHero(true);
    const int owned = UserProfile::GetTokens(hd->Index);
    // An owned hero shows progress towards the token cost; for one still locked the card gives
    // just the number held.
    if (hd->IsUnlocked())
        ShowProgress(owned, hd->TokenCost());
    else
        CountLabel->SetText(Owned(owned));
}

void UI_RewardItem::ShowFigurine() {
    ShowHero(false);
    CheckForRepeatedFigurines();
    // Halfway to white: a channel of 0.4 becomes 0.7.
    TextStyle{(ColorList::GetFontColor(hd->TileType) + Color::White) / 2}.ApplyTo(*amountLabels);
    // Figurines of an unlocked hero turn into tokens, so progress towards unlocking is left out
    // for them.
    if (IsConverted()) return;
    ShowProgress(UserProfile::GetFigurines(hd->Index),
                 Tuning::GetHeroUnlockFigurineRequirement(hd->TierValue(), hd->Index));
}

void UI_RewardItem::ShowHero(bool isToken) {
    // For hero prizes the drop's number is the hero's key in HeroDB. A number with no hero throws
    // here, before anything reads hd.
    hd = HeroDB::GetData(ToInt(ItemData.Drop));
    if (!hd) throw std::invalid_argument("a prize names no hero: " + ToString(ItemData.Drop));

    prizeIcon->ShowAtNativeSize(isToken ? hd->TokenSprite() : hd->FigurineSprite());
    ShowSubTitle(Localization::ToUpper(hd->DisplayName()));
    TextStyle{ColorList::GetFontColor(hd->TileType)}.ApplyTo(*SubTitleNameLabels);
    CheckForTierLabels(hd->Tier);
    showTopCount = ItemData.Amount > 1;
}

void UI_RewardItem::ShowGold(bool dark, int multiplier) {
    static constexpr TextStyle kGold{Color::Rgb(0xfff3b0), Color::Rgb(0xffc233)};
    static constexpr TextStyle kDarkGold{ColorList::DarkGoldFontColor};

    const int amount = ItemData.Amount;
    const bool inThousands = amount > kLongestGoldAmount;
    const TextStyle& style = dark ? kDarkGold : kGold;
    // The division drops the remainder, so 25900 reads "25K".
    ShowCurrency(dark ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x",
                 inThousands ? fmt::format("{}K", amount / 1000) : Core::GroupThousands(amount), style);
    // Dark gold is shortened too but keeps its size. The font size is multiplied in place, so
    // filling the same card twice would enlarge it twice.
    if (inThousands && !dark) {
        amountLabelsBottom->fontSize *= kThousandsFontScale;
        // Its box grows upwards with it, or the letters would shrink back into the box or crowd the card's edge.
        const float growth = amountLabelsBottom->Height() * (kThousandsFontScale - 1);
        amountLabelsBottom->SetHeight(amountLabelsBottom->Height() + growth);
        // A box 40 high grows by 30 to 70. Moving it by half the growth, 15, keeps its lower edge
        // in place, as the position marks its middle.
        amountLabelsBottom->position.y += growth / 2;
    }
    ShowMultiplier(LevelDrop::gold_2x, multiplier, style);
}

void UI_RewardItem::ShowIngredient() {
    static constexpr TextStyle kSpice{Color::Rgb(0xffe9c9)};
    static constexpr TextStyle kGemstone{Color::Bytes(225, 205, 251)};

    const LevelDrop drop = ItemData.Drop;
    const bool isSpice = ItemData.Type == ItemType::Spice;
    prizeIcon->ShowAtNativeSize(ToString(drop));
    // The name after the prefix is the translation key: "ingredient_00_Basil" gives "Basil". The
    // cut counts on a two-digit number, and substr throws if the name is shorter than the prefix.
    ShowSubTitle(Localization::ToUpper(
        LanguageManager::Get(isSpice ? ToString(drop).substr(kSpicePrefixLength) : Enums::GetMaterialName(drop))));
    CountLabel->SetText(Owned(UserProfile::GetRecipeItem(drop)));
    TextStyle{ColorList::GetHybridColor(TileType::Purple)}.ApplyTo(*CountLabel);
    showTopCount = ItemData.Amount > 1;

    if (isSpice) {
        kSpice.ApplyTo(*amountLabels);
    } else if (AmuletDB::IsMaterialGold(drop)) {
        TextStyle{ColorList::GetFontColor(TileType::Yellow)}.ApplyTo(*amountLabels);
    } else {
        kGemstone.ApplyTo(*amountLabels);
        TextStyle{ColorList::GetFontColor(TileType::Purple)}.ApplyTo(*SubTitleNameLabels);
    }
}

void UI_RewardItem::ShowGoldChestKey(bool dark) {
    ShowKey(0, dark, dark ? UserProfile::DarkKeys() : UserProfile::Keys(),
            dark ? Tuning::GoldChestCostInDarkKeys : Tuning::GoldChestCostInKeys);
}

void UI_RewardItem::ShowKey(int grade, bool dark, int owned, int cost) {
    // The zero is part of the pattern, so the grade must be a single digit: grade 2 in dark gives
    // "key_02_bold_dark".
    prizeIcon->ShowAtNativeSize(fmt::format("key_0{}_bold{}", grade, dark ? "_dark" : ""));
    ShowSubTitle(LanguageManager::Get("chest_key"));
    // The count is not capped at the cost; 12 keys for a chest of 10 read "12/10".
    CountLabel->SetText(fmt::format("{}/{}", owned, cost));
    if (dark) TextStyle{ColorList::DarkGoldFontColor}.ApplyTo(*SubTitleNameLabels);
}

void UI_RewardItem::ShowCurrency(std::string icon, std::string amount, const TextStyle& style) {
    prizeIcon->ShowAtNativeSize(std::move(icon));
    amountLabelsBottom->SetText(std::move(amount));
    style.ApplyTo(*amountLabelsBottom);
    // Currencies write their amount at the bottom and leave showTopCount false, which keeps the
    // upper label free for a multiplier.
    showBottomCount = true;
}

bool UI_RewardItem::IsPrizeDoubled(LevelDrop drop) {
    const LevelPtr level = LevelDB::GetCurrentSubLevel();
    return level && level->Drop == drop;
}

void UI_RewardItem::ShowMultiplier(LevelDrop drop, int multiplier, const TextStyle& style) {
    // The multipliers are static and outlive a card, so a factor above 1 is not enough: the
    // current level must drop this very kind, and arena battles show none.
    if (multiplier <= 1 || StateManager::IsArenaBattle() || !IsPrizeDoubled(drop)) return;
    amountLabels->SetText(LanguageManager::Get("multiplier", {multiplier}));
    // Made visible directly, because showTopCount stays false for currencies. For the same reason
    // Init does not overwrite the text.
    amountLabels->SetAlpha(1);
    style.ApplyTo(*amountLabels);
}

void UI_RewardItem::ShowSubTitle(const std::string& text) {
    SubTitleNameLabels->SetText(text);
    showSubTitle = true;
}

void UI_RewardItem::ShowProgress(int owned, int needed) {
    // Kept as numbers beside the text, with no upper limit, so count may exceed countTotal.
    count = owned;
    countTotal = needed;
    CountLabel->SetText(fmt::format("{}/{}", count, countTotal));
    ProgressBar->SetSprite("progress_bar_" + ToLower(ToString(hd->TileType)));
    ProgressBarBG->color = ColorList::GetIdleColor(hd->TileType);
}

void UI_RewardItem::CheckForTierLabels(HeroTier tier) {
    if (tier < HeroTier::Rare || tier > HeroTier::Legendary) return;
    // Slot 0 is the plain card's colour, so a tier's number less one must land on its own slot,
    // while tierNodes has no plain entry and starts at Rare.
    background->color = TierColors.at(ToInt(tier) - 1).WithAlpha(bgAlpha);
    tierNodes.at(ToInt(tier) - ToInt(HeroTier::Rare))->SetActive(true);
    backgroundGlow->SetActive(true);
    // Epic and legendary share the second glow colour.
    Tint(backgroundGlow, ColorList::Bleach, TierGlowColors.at(tier == HeroTier::Rare ? 0 : 1), 1);
}

void UI_RewardItem::CheckForRepeatedFigurines() {
    if (hd->IsUnlocked())
        convertedData = {ItemType::Token,
                         SaturateToInt(std::int64_t{ItemData.Amount} * Tuning::RepeatedFigurineTokenConversion),
                         ItemData.Drop};
}

void UI_RewardItem::FinishShowing() {
    // Only CheckForTierLabels lights the glow here, so an inactive one means a card without a
    // highlight to end.
    if (!backgroundGlow->IsActive()) return;
    FadeTo(backgroundGlow, 0, 0.4f);
    // The background stops midway between its tier colour and the plain one, so the tier can still
    // be told: a channel of 0.8 over a plain 0.4 settles at 0.6.
    TintTo(background, (background->color + TierColors.at(0)) / 2, 0.5f);
}
