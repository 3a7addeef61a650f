// The arena's kinds: missing keys, the wait between runs, and its shop.

#include "app/StateManager.h"
#include "arena/UI_ArenaPopup.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "data/tables/ArenaDB.h"
#include "data/tables/HeroDB.h"
#include "engine/services/Localization.h"
#include "map/prompts/PromptKit.h"
#include "town/StoreManager.h"

using namespace prompts;
using Enums::ItemType;

namespace {

constexpr Color kItemGlow = ColorList::IngredientFontColor.WithAlpha(0.18f);

// Serves each type that ShowOffer has no case for; all but `Token` are shown as figurines. The
// progress counts the offer as already bought: with 3 of 10 owned, an offer of 5 reads 8/10.
void ShowHeroOffer(PromptView& view, const ArenaOfferData& offer) {
    const HeroData& hero = *HeroDB::GetData(offer.ItemIndex);
    const bool token = offer.Type == ItemType::Token;
    view.Title(Localization::ToUpper(PieceName(hero, token)), InkOf(hero.TileType))
        .Picture(HeroPiece(hero, token), GlowOf(hero.TileType, 0.35f))
        .Message(Text(token ? "to_levelup" : "to_unlock"))
        .Progress(GoalOf(hero, token), offer.Amount);
}

void ShowEnergyOffer(PromptView& view, const ArenaOfferData& offer) {
    const bool tiny = offer.TierArrayIndex == 0;
    view.Title(Text(tiny ? "stam_pop_tinypot" : "stam_pop_largepot"),
               {kEnergy.color, ColorList::GetIdleColor(TileType::Yellow)})
        .Picture(tiny ? "energy_item_2" : "energy_item_0", kItemGlow)
        .Message(Text("level_reward"))
        .Amount(kEnergy.Amount(offer.Amount));
}

void ShowItem(PromptView& view, const std::string& name, PromptView::Ink ink, const std::string& sprite, int owned) {
    view.Title(name, ink)
        .Picture(sprite, kItemGlow)
        .Message(LanguageManager::Get("finder_pop_youhave_count", {Core::GroupThousands(owned)}));
}

// ItemIndex means something different for each type. Both casts are made up front, but only the
// one that fits the type is used.
void ShowOffer(PromptView& view, const ArenaOfferData& offer) {
    const auto evo = static_cast<Enums::Evos>(offer.ItemIndex);
    const auto drop = static_cast<Enums::LevelDrop>(offer.ItemIndex);
    // The prefix is 14 characters long. The sprite goes by the whole name and the text key by what
    // follows the prefix, so a spice's name must be at least that long, or substr throws.
    constexpr size_t kSpicePrefix = std::string_view("ingredient_00_").size();
    switch (offer.Type) {
    // Returns past the quantity below, since the energy is already shown in the amount row.
    case ItemType::Energy: return ShowEnergyOffer(view, offer);
    case ItemType::Evo:
        // The tile colours repeat every five indices, so 2, 7 and 12 share a colour.
        ShowItem(view, Enums::GetEvoName(evo), InkOf(static_cast<TileType>(offer.ItemIndex % 5)), ToString(evo),
                 UserProfile::GetEvo(evo));
        break;
    case ItemType::Spice:
        ShowItem(view, Localization::ToUpper(Text(ToString(drop).substr(kSpicePrefix))),
                 {ColorList::IngredientFontColor, ColorList::GetIdleColor(TileType::Yellow)}, ToString(drop),
                 UserProfile::GetRecipeItem(drop));
        break;
    case ItemType::Material:
        ShowItem(view, Localization::ToUpper(Text(Enums::GetMaterialName(drop))), InkOf(TileType::Purple),
                 ToString(drop), UserProfile::GetRecipeItem(drop));
        break;
    default: ShowHeroOffer(view, offer);
    }
    if (offer.Amount > 1) view.Quantity(LanguageManager::Get("amount_times", {offer.Amount}));
}

int SecondsToWait(bool cooldown) {
    return cooldown ? UserProfile::ArenaCoolDownRemainingSecs() : UserProfile::ArenaTotalKeysTimerSecs();
}

int MissingArenaKeys() {
    // Zero or less once there are enough keys: a cost of 3 with 5 owned gives -2.
    return ArenaDB::GetCurrentArenaLevel()->EnergyCost - UserProfile::ArenaKeys();
}

} // namespace

void UI_ConfirmationPopup::LaunchArenaKeyPopup() {
    Open(ScreenType::ArenaKeys, BackKey::Closes)
        .Picture("skull_key", GlowOf(TileType::Purple, 0.1f))
        .Message(Text("next_arena_key"))
        .Cancel();
    // Tells ShowMissingArenaKeys that this offer is new; a count left from an earlier prompt would
    // pass for one already on show.
    missingArenaKeys = 0;
    ShowMissingArenaKeys(MissingArenaKeys());
    // Follows Open, which stops any clock and empties the actions, and follows the first offer,
    // whose count the clock compares with.
    ShowArenaClock(false);
    // The price and the count are read from the members at the press and not captured, because the
    // clock lowers them as keys come in.
    actions.confirm = [this] {
        // Arena keys are bought up to what the battle costs, which is within their cap.
        if (!PayGems(missingGemCost, {})) return;
        Gorvenne_PointConifg::Report(Point::Gorvenne_ArenaCompletion);
        UserProfile::SetArenaKeys(SaturatingSum(UserProfile::ArenaKeys(), missingArenaKeys));
        // The popup stands, deaf, until the battle's scene takes over.
        clicked = true;
        UI_ArenaPopup::clicked = false;
        if (UI_ArenaPopup::Instance) UI_ArenaPopup::Instance->EnterPressed();
    };
}

void UI_ConfirmationPopup::ShowMissingArenaKeys(int missing) {
    const bool shownBefore = missingArenaKeys > 0;
    missingArenaKeys = missing;
    missingGemCost = missing * Tuning::ArenaPriceKey;
    view->Title(Text(missing > 1 ? "arena_not_enough_plural" : "arena_not_enough"), {ColorList::ArenaKeyFontColor})
        .Confirm(kGems.Price(missingGemCost));
    // A single missing key needs no quantity at first. When the count falls from 2 to 1 on show,
    // though, the old text has to be overwritten with an empty one.
    if (missing > 1 || shownBefore)
        view->Quantity(missing > 1 ? LanguageManager::Get("amount_times", {missing}) : "",
                       ColorList::ArenaKeyFontColor);
}

bool UI_ConfirmationPopup::FollowArenaKeys() {
    // The arena screen below counts the keys that the clock brings, and the offer follows it.
    if (UI_ArenaPopup::Instance)
        UI_ArenaPopup::Instance->UpdateKeys();
    else
        UserProfile::CheckForArenaKeys();
    const int missing = MissingArenaKeys();
    if (missing <= 0) {
        // Closing stops the very clock that this runs in, and the false then makes it return
        // before it draws again. If the call was ignored, the state is still `ArenaKeys`, and the
        // true lets the clock try again a second later.
        CallItQuits();
        // It does not close while it opens, nor after a purchase, when it waits for the battle.
        return ConfirmationState == ScreenType::ArenaKeys;
    }
    // Redraws only on a change, or the quantity would bounce every second.
    if (missing != missingArenaKeys) ShowMissingArenaKeys(missing);
    return true;
}

void UI_ConfirmationPopup::LaunchArenaCooldown() {
    UI_HUD::Instance->TurnOff();
    // The back key does nothing here; the prompt is left by its two buttons.
    Open(ScreenType::ArenaCooldown, BackKey::Ignored)
        .Title(Text("arena_cooldown"), InkOf(TileType::Purple))
        .Picture("clock_big_arena", GlowOf(TileType::Purple, 0.1f))
        .ConfirmWithText(Localization::ToUpper(Text("confirm_gotoshop")))
        .Cancel();
    ShowArenaClock(true);
    actions.confirm = [this] {
        // Closing runs the callback set in ShowArenaClock, which looks at the screen state, so the
        // move to the arena is asked for first.
        StateManager::GoTo(Enums::ScreenState::Arena);
        CallItQuits();
    };
}

void UI_ConfirmationPopup::ShowArenaClock(bool cooldown) {
    PlaySfx(SoundClips::Error);
    // Both ways of closing, CallItQuits and OnPartUnbuilt, switch the rain on again.
    StoreManager::PauseRain(true);
    arenaClock = Run(StartArenaClock(cooldown));
    // If gems are short for the keys, HasGems hands this on to the out-of-gems prompt, so the bars
    // come back only when that one closes.
    actions.close = [] {
        if (StateManager::ScreenState == Enums::ScreenState::MainLobby) UI_HUD::Instance->ShowAllTops();
        UI_ArenaPopup::clicked = false;
    };
}

Sequence UI_ConfirmationPopup::StartArenaClock(bool cooldown) {
    // Red warns that the keys would come only after this run has ended.
    const bool inTime = cooldown || UserProfile::ArenaRemainingSecs() >= SecondsToWait(cooldown);
    // Decided once, when the clock starts. With 600 seconds of the run left and 900 to wait, the
    // time is red; a cooldown does not use the colour.
    const Color color = inTime ? ColorList::GetFontColor(TileType::Purple) : ColorList::Bad;
    // The body runs before the first wait, so the time is there as the prompt opens. Each pass
    // reads the remaining seconds afresh, so a late wake-up does not add up to an error.
    do {
        if (!cooldown && !FollowArenaKeys()) co_return;
        // The cooldown loop still runs at 0 and ends below it. The remainder can drop under zero
        // during a pass, and the clamp keeps a negative time off the screen.
        const std::string left = Core::TimerFromSeconds(std::max(0, SecondsToWait(cooldown)));
        // The wait for a season is part of its sentence; the wait for a key stands beside the offer to buy it.
        if (cooldown)
            view->Message(LanguageManager::Get("arena_next", {left}));
        else
            view->Amount({"icon_clock", left, color});
        co_await Seconds(1);
        // Keys run out their clock only by coming, which closes the prompt.
    } while (!cooldown || SecondsToWait(cooldown) >= 0);
}

void UI_ConfirmationPopup::LaunchBuyArenaItem(ArenaOfferPtr data) {
    ShowOffer(Open(ScreenType::ArenaPurchase, BackKey::Ignored), *data);
    view->Confirm(kArenaCoins.Price(data->Price)).Cancel();
    PlaySfx(SoundClips::Click);
    actions.confirm = [this, data] {
        // Too few coins only sound the error: the prompt stays open and no other way to pay is
        // offered.
        if (kArenaCoins.Owned() < data->Price) return PlaySfx(SoundClips::Error);
        // Checked after the coins and before the purchase, so a refusal costs nothing.
        if (!UserProfile::CanTake({{data->Type, data->Amount, static_cast<Enums::LevelDrop>(data->ItemIndex)}}))
            return RefuseGoods();
        // Neither the coins nor the goods are touched here; that is left to the arena popup. If it
        // is gone, the prompt just closes.
        if (UI_ArenaPopup::Instance) UI_ArenaPopup::Instance->PurchaseItem();
        CallItQuits();
    };
    // Runs before the closing, and only for the cancel button. As the back key is ignored, that
    // button is the player's one way to decline.
    actions.cancel = UI_ArenaPopup::PurchaseCanceled;
}
