/*
 * Builds one offer card from the profile's bundle, or a waiting card when there is none. Init
 * fetches the data, settles whether it counts as purchased, starts the countdown and hands over to
 * the layout for the bundle's type; the layouts share the three reward slots and use one of two
 * price labels. A tap goes to the confirmation popup, and the outcome comes back through
 * PurchaseConfirmed for gems or ShowPurchased for money. A change of dark mode only shows or hides
 * the card, as its offer belongs to one campaign.
 */
#include "town/shop/UI_BundleWidget.h"

#include "app/StateManager.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "data/tables/HeroDB.h"
#include "engine/services/Localization.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"
#include "town/shop/UI_ShopPopup.h"

using Enums::BundleTypes;

REGISTER_COMPONENT(UI_BundleWidget);

namespace {

/// With less than this left, the timer is red.
constexpr int kHurrySeconds = 2 * 3600;
constexpr int kPriceColumn = 3;

void Pulse(NodeArg target, Color from, Color to) {
    Tint(target, from, to, 0.6f).Ease(Ease::Linear).Loops(Tween::kForever, Loop::Yoyo);
}

} // namespace

void UI_BundleWidget::Reward::Show(std::string sprite, std::string text, Color color) const {
    icon->ShowAtNativeSize(std::move(sprite));
    // Fits the icon to the holder's width, so the sprite must be set first: a sprite 240 wide in a
    // holder 120 wide gets a scale of 0.5.
    icon->SetScale(holder->Width() / icon->Width());
    amount->SetText(std::move(text));
    amount->color = color;
}

void UI_BundleWidget::Start() {
    RegisterButton(button, &UI_BundleWidget::OnBundleClicked, false);
    Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_BundleWidget::OnDarkMode);
    Events::Instance->UI_On_MarketPurchased.Subscribe(this, &UI_BundleWidget::UpdatePriceColor);
}

void UI_BundleWidget::Init(bool isDark) {
    _data = UserProfile::GetBundleData(isDark);
    // A missing offer counts as purchased, so CountDown runs to the next offer and OnBundleClicked
    // branches off before it reads _data.
    purchased = !_data || _data->SoldOut();
    if (!_data) return InitWithCooldown(isDark);

    _isdark = isDark;
    // Compares the mode with _isdark, so that must be set first.
    OnDarkMode(StateManager::DarkMode);
    Run(CountDown());
    titleLabel->SetKey(_data->BundleNameID);
    switch (_data->BundleType) {
    case BundleTypes::Starter: ShowStarter(); break;
    case BundleTypes::Fig: ShowFigurines(); break;
    default: ShowChest(); break;
    }
    // Comes after the layout, to dim and cover what it has just filled in.
    if (purchased) ShowSoldOut();
}

void UI_BundleWidget::InitWithCooldown(bool isDark) {
    _isdark = isDark;
    OnDarkMode(StateManager::DarkMode);
    button->SetActive(false);
    notAvailableNode->SetActive(true);
    CheckForNoBundleVisuals();
    Run(CountDown());
}

void UI_BundleWidget::OnDarkMode(bool isDark) {
    fader->SetAlpha(isDark == _isdark ? 1 : 0);
}

void UI_BundleWidget::CheckForNoBundleVisuals() {
    noBundleFader->SetActive(HeroDB::GetHeroesLockedCount(StateManager::DarkMode) > 0);
}

// The three kinds

void UI_BundleWidget::ShowStarter() {
    ShowGold(1);
    ShowEnergy(_isdark ? 2 : 1);
    ShowGemsForMoney(_isdark ? 4 : 3,
                     TruncateToInt(_isdark ? Tuning::DarkStarterPackagePrice : Tuning::StarterPackagePrice));
}

/// The row's energy is not credited, so it is not shown.
void UI_BundleWidget::ShowChest() {
    const int row = _data->BundleIndex;
    // Rows come in twos: 0 and 1 hold the magic chest, later ones the super chest. Row 3 gives
    // coin pile 1, gem pile 4 and the super chest.
    const bool magic = row < 2;
    ShowGold(row / 2);
    ShowGemsForMoney(row + 1, (_isdark ? Tuning::DarkChestBundles() : Tuning::ChestBundles()).at(row).at(kPriceColumn));
    extra.Show(
        fmt::format("{}_chest{}", magic ? "magic" : "super", _isdark ? "_dark" : ""),
        LanguageManager::Get(fmt::format("{}chest_{}_title", _isdark ? "dark_" : "", magic ? "magic" : "mystic")),
        _isdark ? ColorList::DarkGoldFontColor : ColorList::GemFontColor);
    extra.amount->fontSize = 22;
    extra.amount->gradient = !_isdark;
}

void UI_BundleWidget::ShowFigurines() {
    const HeroData& hero = *_data->HeroData;
    ShowGold(_data->BundleIndex / 2);
    ShowEnergy(_data->BundleIndex / 2);
    prize.Show(hero.FigurineSprite(), LanguageManager::Get("amount_times", {_data->FigReward}),
               ColorList::GetFontColor(hero.TileType));
    gemPrice->SetText(Core::GroupThousands(_data->GemCost));
    gemPrice->SetActive(true);
    UpdatePriceColor();
    titleLabel->SetActive(false);
    figNode->SetActive(true);
    ShowHeroProgress();
}

void UI_BundleWidget::ShowHeroProgress() {
    const HeroData& hero = *_data->HeroData;
    Child<Label>("heroName")->SetText(hero.DisplayName());
    const Ref<Label> rarity = Child<Label>("rarity");
    rarity->SetActive(!purchased && hero.Tier >= Enums::HeroTier::Rare);
    if (rarity->IsActive()) rarity->SetKey(ToString(hero.Tier));

    // Once it is bought, its figurines are among those owned.
    const int total = UserProfile::GetFigurines(hero.Index) + (purchased ? 0 : _data->FigReward);
    // With 12 owned, a reward of 20 and a cost of 50 this reads 32/50 before the purchase, and
    // still 32/50 after it, when 32 are owned and nothing is added.
    Child<Label>("figCount")->SetText(fmt::format("{}/{}", total, hero.FigCost()));
    const Ref<Sprite> bar = Child<Sprite>("figBar");
    bar->SetSprite(fmt::format("progress_bar_{}2", Localization::ToLower(ToString(hero.TileType))));
    Child("figProgress")->SetActive(hero.IsLocked());
    // The pulses below loop forever, so they start only while the bundle is still for sale.
    if (purchased) return;

    const Color tint = ColorList::GetFontColor(hero.TileType);
    Pulse(bar, Color::White, Color::White * 2);
    Child("barGlow")->color = tint.WithAlpha(0.2f);
    Pulse(prize.icon, Color::White, Color::White * 1.3f);
    Pulse(glow, tint.WithAlpha(0.2f), tint.WithAlpha(0.4f));
}

void UI_BundleWidget::ShowGold(int pile) {
    gold.Show(fmt::format("{}shop_coins_{}", _isdark ? "dark_" : "", pile), Core::GroupThousands(_data->GoldReward),
              _isdark ? ColorList::DarkGoldFontColor : ColorList::GoldFontColor);
}

void UI_BundleWidget::ShowEnergy(int size) {
    extra.Show(fmt::format("energy_bundle_{}", size), std::to_string(_data->EnergyReward), ColorList::EnergyFontColor);
}

void UI_BundleWidget::ShowGemsForMoney(int pile, int price) {
    prize.Show(fmt::format("shop_gems_{}", pile), Core::GroupThousands(_data->GemReward), ColorList::GemFontColor);
    moneyPrice->SetText(Core::MoneyPrice(price));
    moneyPrice->SetActive(true);
}

void UI_BundleWidget::UpdatePriceColor() {
    // Start subscribes this even for a card without an offer, hence the null check. Gems equal to
    // the cost are enough: at a cost of 500, 499 gives the Bad colour and 500 does not.
    if (_data) gemPrice->color = UserProfile::Gems() < _data->GemCost ? ColorList::Bad : ColorList::GemFontColor;
}

void UI_BundleWidget::ShowSoldOut() {
    FadeTo(Child("goods"), 0.4f, 1.5f).Ease(Ease::OutQuint);
    for (const Ref<Node>& plus : Children("plus")) plus->color = Color::White / 3;
    checkmark->SetActive(true);
    ribbon->SetActive(false);
    priceTag->SetActive(false);
    bottomLabel->SetKey("already_purchased");
    bottomLabel->color = Color::Green;
    bottomLabel->gradient = false;
}

Sequence UI_BundleWidget::CountDown() {
    const bool cooldown = UserProfile::CheckForBundleCooldown();
    // Fixed here for the whole countdown, as is the caption, so a later change of purchased does
    // not turn it around.
    const bool untilNext = cooldown || purchased;
    const std::string caption = LanguageManager::Get(untilNext ? "bundle_next" : "sale_ends");
    const int remaining = UserProfile::GetBundleRemainingSeconds();
    // Checked once, when the countdown starts: 7199 seconds left is coloured, 7200 is not.
    if (!cooldown && remaining > 0 && remaining < kHurrySeconds) timerLabel->color = ColorList::Bad;

    while (true) {
        // The next offer comes one cooldown after this one ends: with 600 seconds left and a
        // cooldown of 3600, the wait is 4200.
        const int shown = UserProfile::GetBundleRemainingSeconds() + (untilNext ? Tuning::BundleCooldownInSecs : 0);
        timerLabel->SetText(LanguageManager::Fill(caption, {Core::TimerFromSeconds(std::max(shown, 0))}));
        // The text is written before this test, so the label reaches zero instead of stopping at
        // one second.
        if (shown <= 0) co_return;
        co_await Seconds(1);
    }
}

// Buying

void UI_BundleWidget::OnBundleClicked() {
    // The shop lingers for a moment as it closes.
    if (!UI_ShopPopup::isShop()) return;
    Flash(background, 2, 0.5f);
    Tweens::Complete(button);
    PunchScale(button, 0.05f, 0.2f);
    // There is nothing to buy now, so the tap draws the eye to the timer instead.
    if (purchased) {
        Tweens::Complete(timerLabel);
        Flash(timerLabel, Color::Red, 1).Ease(Ease::OutQuart);
        PunchScale(timerLabel, 0.5f, 1);
    } else if (_data->BundleType == BundleTypes::Fig) {
        UI_ConfirmationPopup::Instance->LaunchFigBundlePrompt(_data);
    } else {
        UI_ConfirmationPopup::Instance->AttemptBundlePurchase(_data->BundleIndex);
    }
}

void UI_BundleWidget::PurchaseConfirmed() {
    // Confirmations for the other kinds are ignored here; those end in ShowPurchased.
    if (!_data || _data->BundleType != BundleTypes::Fig) return;
    purchased = true;
    UserProfile::PurchaseFigBundle(*_data);
    StateManager::GoTo(Enums::ScreenState::MainLobby);
}

void UI_BundleWidget::ShowPurchased() {
    if (!_data) return;
    purchased = true;
    // The running countdown still carries the caption for the end of the sale, so its plate is
    // hidden.
    Child("timerPlate")->SetActive(false);
    ShowSoldOut();
}
