// The kinds that answer a shortfall: they lead to where the thing is found, or sell it on the spot.

#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "arena/UI_ArenaPopup.h"
#include "data/Events.h"
#include "data/Tuning.h"
#include "data/tables/HeroDB.h"
#include "heroes/details/UI_EvolutionPopup.h"
#include "map/prompts/PromptKit.h"
#include "sdk/services/AnalyticsManager.h"
#include "town/StoreManager.h"
#include "town/UI_StorePopup.h"
#include "town/shop/UI_ShopPopup.h"

using namespace prompts;
using Enums::ScreenState;

namespace {

// Needing 5 and owning 2 gives 3. Items the player has enough of are left out altogether, so the
// result holds only positive counts and may be empty.
template <class Item>
OrderedMap<Item, int> Missing(const OrderedMap<Item, int>& required, int (*owned)(Item)) {
    OrderedMap<Item, int> missing;
    for (const auto& [item, needed] : required)
        if (owned(item) < needed) missing[item] = needed - owned(item);
    return missing;
}

/// The two digits in a name like "ingredient_02_Onion".
int SpiceTier(Enums::LevelDrop spice) {
    const std::string name = ToString(spice);
    // The prefix "ingredient_" is 11 characters long, so the example yields "02", which is tier 2.
    // Names of 14 characters or fewer, and digits that do not parse, fall back to tier 0.
    return name.size() > 14 ? ParseInt(name.substr(11, 2)).value_or(0) : 0;
}

void GoToGemPacks() {
    if (UI_ArenaPopup::Instance) UI_ArenaPopup::Instance->ForceQuitScreen();
    // Set before either branch, so the page is already chosen when the shop is focused or entered.
    // When the shop is already the current screen, an event moves the focus instead of a change of
    // state.
    UI_ShopPopup::ShopPage = ShopPages::BuyGems;
    if (StateManager::ScreenState == ScreenState::Shop)
        Events::Instance->UI_FOCUS_ON_SHOP(ShopPages::None);
    else
        StateManager::GoTo(ScreenState::Shop);
    if (UI_EvolutionPopup::Instance) UI_EvolutionPopup::Instance->QuitPopup();
}

} // namespace

void UI_ConfirmationPopup::LaunchOutOfGems() {
    Open(ScreenType::OutOfGems, BackKey::Closes)
        .Title(Text("confirm_gemtitle"), InkOf(TileType::Purple))
        .Fairy()
        .Message(Text("confirm_gemdesc"))
        .Confirm("btn_getsome", kGems.icon)
        .Cancel();
    PlaySfx(SoundClips::Error);
    actions.confirm = [this] {
        GoToGemPacks();
        CallItQuits();
    };
}

void UI_ConfirmationPopup::LaunchConvertCoins(Callback callback, int totalCost, bool isDark) {
    const Currency& coin = Coin(isDark);
    // Only the gap is sold: a cost of 500 with 380 owned asks for 120 coins, and the gem price is
    // worked out from those 120.
    const int missing = totalCost - coin.Owned();
    const int price =
        isDark ? Tuning::GetPriceOfDarkCoinConversion(missing) : Tuning::GetPriceOfCoinConversion(missing);

    Tweens::CompleteAll();
    Open(isDark ? ScreenType::ConvertGemToDarkCoins : ScreenType::ConvertGemToCoins, BackKey::Ignored)
        .Title(Text(isDark ? "confirm_notenoughdarkgold" : "confirm_notenoughgold"),
               {coin.color, ColorList::GetIdleColor(isDark ? TileType::Blue : TileType::Yellow)})
        .Fairy()
        .Message(Text(isDark ? "confirm_missingdarkgold" : "confirm_missinggold"))
        .Amount(coin.Amount(missing))
        .Confirm(kGems.Price(price))
        .Cancel();
    PlaySfx(SoundClips::Error);
    actions.confirm = [=, this] {
        if (!PayGems(price, {{coin.type, missing}})) return;
        Coin(isDark).Add(missing);
        if (!isDark) AnalyticsManager::GoldConversion(missing, price);
        // The popup closes before the callback runs, so a question opened by the callback is not
        // shut by this call. By then the missing coins are in the balance, and the callback can
        // spend the full cost.
        CallItQuits();
        if (callback) callback();
    };
}

// An unlocked hero is short of tokens, a locked one of figurines. The flag chooses the goal, the
// picture and the sentences together. The index must name a known hero, as the record is used
// without a test.
void UI_ConfirmationPopup::LaunchOutOfTokens(int index, bool unlocked) {
    const HeroData& hero = *HeroDB::GetData(index);
    const PromptView::Goal goal = GoalOf(hero, unlocked);
    // Each kind of piece has sentences of its own, whose words agree with it.
    const std::string_view kind = unlocked ? "tokens" : "figurines";
    Open(ScreenType::OutOfTokens, BackKey::Closes)
        .Title(Text(fmt::format("confirm_notenough_{}", kind)))
        .Picture(HeroPiece(hero, unlocked), GlowOf(TileType::Red, 0.1f))
        .Message(Text(fmt::format("confirm_openchests_{}", kind)))
        .Amount({.text = Shortfall(goal.owned, goal.total)})
        .Confirm("confirm_gotostore")
        .Cancel();
    PlaySfx(SoundClips::Error);
    actions.confirm = [this] { GoToGemChests(); };
}

void UI_ConfirmationPopup::LaunchOutOfMaterials(const DropCounts& materials) {
    Tweens::CompleteAll();
    Open(ScreenType::OutOfMaterials, BackKey::Closes)
        .Title(Text("confirm_notenoughmaterials"))
        .Fairy()
        .MissingItems(Missing(materials, UserProfile::GetRecipeItem))
        .Message(Text("confirm_missingmaterials"))
        .Confirm("confirm_gotostore")
        .Cancel();
    PlaySfx(SoundClips::Error);
    actions.confirm = [this] {
        // The switch to dark mode comes before the move to the chests, so that screen is entered
        // in the dark mode. If the mode is already dark, nothing is switched.
        if (!StateManager::DarkMode && UI_DarkModeButton::Instance)
            UI_DarkModeButton::Instance->ForceDarkModeChange(true);
        GoToGemChests();
    };
}

// The page is requested before the state changes, so the chest screen can open on it. The
// questions about tokens and about materials both end here.
void UI_ConfirmationPopup::GoToGemChests() {
    UI_ShopPopup::RequestChestsPage(UI_ShopPopup::ChestsPages::GemChest);
    StateManager::GoTo(ScreenState::Chests);
    CallItQuits();
}

void UI_ConfirmationPopup::LaunchNotEnoughBubbles(StorePtr data, std::string bubbleName) {
    Open(ScreenType::OutOfBubbles, BackKey::Closes)
        .Title(Text("confirm_pop_enemies"))
        .Picture(std::move(bubbleName), GlowOf(TileType::Red, 0.1f))
        .Message(Text("confirm_pop_enemydesc"))
        .Amount({.text = Shortfall(data->EnemyBubbles(), data->GetEnemyBubbleReq())})
        .Confirm("level_levelselect_button")
        .Cancel();
    PlaySfx(SoundClips::Error);
    StoreManager::PauseRain(true);
    actions.confirm = [this] {
        StateManager::GoTo(ScreenState::ItemDetails);
        CallItQuits();
    };
}

void UI_ConfirmationPopup::LaunchOutOfSpices(Callback callback, StorePtr storeData) {
    const DropCounts missing = Missing(storeData->RecipeItemsRequirements(), UserProfile::GetRecipeItem);
    int price = 0;
    // Each spice costs its missing count times the price of its tier. Two missing at 3 gems and
    // one at 2 gems come to 2 * 3 + 2 = 8.
    for (const auto& [spice, count] : missing) price += count * Tuning::GetSpicePrice(SpiceTier(spice));

    Tweens::CompleteAll();
    Open(ScreenType::OutOfSpices, BackKey::Closes)
        .Title(Text("confirm_notenoughspices"))
        .MissingItems(missing)
        .Message(Text("confirm_missingspices"));
    // The handler holds its own copy of the shortfall, so the amounts granted are those that were
    // priced and shown.
    const auto grant = [missing] {
        UI_StorePopup::BoughtOut = true;
        UserProfile::AddRecipeItem(missing, true);
    };
    // The same shortfall again, as the list PayGems expects. It must match what grant adds, or the
    // payment would be checked against other goods.
    std::vector<PrizeData> goods;
    for (const auto& [spice, count] : missing) goods.emplace_back(Enums::ItemType::Spice, count, spice);
    // This comes after Open because it adds the buttons to the view that Open has prepared and
    // then sets the actions.
    SellMissingItems(price, std::move(goods), grant, std::move(callback));
}

// Works as LaunchOutOfSpices does, except that the price comes from the item's number rather than
// from digits in its name, and the hero's type colours the title and the items.
void UI_ConfirmationPopup::LaunchOutOfEvos(Callback callback, HeroPtr heroData) {
    const EvoCounts missing = Missing(heroData->EvoRequirements, UserProfile::GetEvo);
    int price = 0;
    for (const auto& [evo, count] : missing) price += count * Tuning::GetEvoPrice(ToInt(evo));

    Tweens::CompleteAll();
    Open(ScreenType::OutOfEvos, BackKey::Closes)
        .Title(Text("confirm_notenoughevos"), InkOf(heroData->TileType))
        .MissingItems(missing, heroData->TileType)
        .Message(Text("confirm_missingevos"));
    const auto grant = [missing] {
        UI_EvolutionPopup::BoughtOut = true;
        UserProfile::AddEvos(missing, true);
    };
    std::vector<PrizeData> goods;
    for (const auto& [evo, count] : missing)
        goods.emplace_back(Enums::ItemType::Evo, count, static_cast<Enums::LevelDrop>(ToInt(evo)));
    SellMissingItems(price, std::move(goods), grant, std::move(callback));
}

/// The screens that lack these items hide the top bar, so it shows only for as long as the question stands.
void UI_ConfirmationPopup::SellMissingItems(int price, std::vector<PrizeData> goods, Callback grant, Callback retry) {
    UI_HUD::Instance->ShowAllTops();
    view->Fairy().Confirm(kGems.Price(price)).Cancel();
    PlaySfx(SoundClips::Error);
    // The order matters: pay, grant, retry, close. The retried action finds the items in the
    // profile only because grant ran before it, and a refused payment stops before anything is
    // given.
    actions.confirm = [=, this] {
        if (!PayGems(price, goods)) return;
        grant();
        if (retry) retry();
        CallItQuits();
    };
    actions.cancel = [] { UI_HUD::Instance->TurnOff(); };
    // The back key takes the same way out as the cancel button, so the top bar is hidden again in
    // both cases.
    actions.back = [this] { OnCancelClicked(); };
}
