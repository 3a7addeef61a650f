// The language, and samples of the confirmation popup's kinds, many of which are far from any starting profile.

#include "Command.h"
#include "Player.h"
#include "app/StateManager.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/tables/HeroDB.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "map/settings/UI_SettingsPopup.h"
#include "profile/UserProfile.h"

namespace drive {
namespace {

using Enums::ItemType;
using Enums::LevelDrop;
using Popup = UI_ConfirmationPopup;

// Reloads the lobby in another language and opens popups with made-up contents, so that they can
// be looked at without playing up to them. A prompt's name leads through kSamples to a small
// function that calls one launch method of the shared confirmation popup. Some samples change the
// profile first, and nothing here puts it back. The language and the loaded popups need a lobby,
// and both fail with a message if there is none.
void ChangeLanguage(const Arguments& a) {
    const std::optional language = ParseEnum<LanguageManager::Locations>(a[0]);
    // A value that parses must also have a name, and both failures give the same message.
    if (!language || !HasName(*language)) throw Failure("no such language: " + a[0]);
    const Ref<UI_MainScreen> lobby = UI_MainScreen::Instance;
    if (!lobby) throw Failure("the language can only be changed in the lobby");
    lobby->Run(UI_SettingsPopup::ReloadInLanguage(*language));
    // The old lobby is still the Instance when the wait begins, so testing Instance alone would
    // end it at once. The captured Ref has to turn empty first, and then a new lobby has to
    // appear.
    RunUntil([lobby] { return !lobby && UI_MainScreen::Instance; }, [] { return "the lobby has not loaded again"; });
    RunFrames(1);
}

// Which hero it is does not matter to the samples; they just need one that exists.
HeroPtr SomeHero() {
    return HeroDB::GetData(0);
}

StorePtr SomeStall() {
    return UserProfile::GetStoreData(Enums::EnemyType::Blob);
}

// Being a template on type and index, each use is a plain function whose address fits the table.
// The callback is empty, so nothing here follows from the player's choice.
template <ItemType type, int index = 0>
void Market(Popup& popup) {
    popup.LaunchMarketOffer(std::make_shared<MarketItemData>(type, index, 0, 0, StateManager::DarkMode),
                            [](int, int) {});
}

// The auto parameter lets an enumerator of Evos or LevelDrop be given as it is, and the cast turns
// it into the plain index that the offer holds.
template <ItemType type, auto index = 0>
void ArenaOffer(Popup& popup) {
    // Built as a separate object because make_shared cannot pass designated initialisers on; the
    // next line copies it.
    const ArenaOfferData offer{.Price = 1200, .Amount = 5, .Type = type, .ItemIndex = static_cast<int>(index)};
    popup.LaunchBuyArenaItem(std::make_shared<ArenaOfferData>(offer));
}

void SpeedUp(Popup& popup) {
    // The stall is opened in the running profile before the popup is launched for it.
    SomeStall()->OpenStore(true);
    popup.LaunchSpeedUpStore({}, SomeStall());
}

void ArenaKeys(Popup& popup) {
    // The player's keys are really set to zero, and this must come before the popup is launched.
    UserProfile::SetArenaKeys(0);
    popup.LaunchArenaKeyPopup();
}

// Plain function pointers suffice because no entry captures anything. The two conversions ask for
// more than the player holds, whatever the profile: with 200 gold, the first asks for 1700, which
// leaves 1500 short. The samples of finished purchases call the popup's handler directly, with no
// payment before it.
const OrderedMap<std::string, void (*)(Popup&)> kSamples{
    {"OutOfGems", [](Popup& p) { p.LaunchOutOfGems(); }},
    {"GemsPurchased", [](Popup& p) { p.OnPurchaseFinished(2, true, false, ""); }},
    {"StarterPurchased", [](Popup& p) { p.OnPurchaseFinished(-1, true, true, ""); }},
    {"ChestBundlePurchased", [](Popup& p) { p.OnPurchaseFinished(2, true, true, ""); }},
    {"BuyCoins", [](Popup& p) { p.LaunchBuyCoins(1); }},
    {"BuyDarkGold", [](Popup& p) { p.LaunchBuyDarkCoins(2); }},
    {"MarketItemToken", Market<ItemType::Token>},
    {"MarketItemFigurine", Market<ItemType::Figurine, 9>},
    {"MarketItemKey", Market<ItemType::Key>},
    {"MarketItemEnergy", Market<ItemType::Energy>},
    {"ConvertGemToCoins", [](Popup& p) { p.LaunchConvertCoins({}, UserProfile::Gold() + 1500, false); }},
    {"ConvertGemToDarkCoins", [](Popup& p) { p.LaunchConvertCoins({}, UserProfile::DarkGold() + 150, true); }},
    {"SpeedUpStall", SpeedUp},
    {"OutOfBubbles", [](Popup& p) { p.LaunchNotEnoughBubbles(SomeStall(), "enemyBlob_bubble"); }},
    {"OutOfEnergy", [](Popup& p) { p.LaunchOutOfEnergy(); }},
    {"GemPrize", [](Popup& p) { p.LaunchGemReward({}); }},
    {"OutOfTokens", [](Popup& p) { p.LaunchOutOfTokens(0, true); }},
    {"OutOfFigurines", [](Popup& p) { p.LaunchOutOfTokens(9, false); }},
    {"AndroidQuit", [](Popup& p) { p.LaunchAndroidQuitsies(); }},
    {"RateUs", [](Popup& p) { p.LaunchRateUs(); }},
    {"ArenaKeys", ArenaKeys},
    {"ArenaCooldown", [](Popup& p) { p.LaunchArenaCooldown(); }},
    {"ArenaToken", ArenaOffer<ItemType::Token>},
    {"ArenaFigurine", ArenaOffer<ItemType::Figurine, 9>},
    {"ArenaEnergy", ArenaOffer<ItemType::Energy>},
    {"ArenaEvo", ArenaOffer<ItemType::Evo, Enums::Evos::Evo_Blue_01>},
    {"ArenaSpice", ArenaOffer<ItemType::Spice, LevelDrop::ingredient_02_Onion>},
    {"ArenaMaterial", ArenaOffer<ItemType::Material, LevelDrop::gemstone_01_ruby>},
    {"SellTokens", [](Popup& p) { p.LaunchSellTokens({}, SomeHero()); }},
    {"OutOfEvos", [](Popup& p) { p.LaunchOutOfEvos({}, SomeHero()); }},
    {"OutOfSpices", [](Popup& p) { p.LaunchOutOfSpices({}, SomeStall()); }},
    {"OutOfMaterials",
     [](Popup& p) {
         // Two materials are listed so that the popup has more than one to show.
         p.LaunchOutOfMaterials({{LevelDrop::gemstone_00_opal, 4}, {LevelDrop::gemstone_01_ruby, 2}});
     }},
    {"BundlePrompted", [](Popup& p) { p.LaunchFigBundlePrompt(std::make_shared<BundleData>(HeroDB::GetData(9))); }},
};

void OpenSample(const Arguments& a) {
    // An unknown name gives an empty result, which must be caught before the call below.
    const auto launch = kSamples.Get(a[0]);
    if (!launch) throw Failure("no such sample of a prompt: " + a[0]);
    launch(*Popup::Instance);
    // Gives the popup a second to open before the next command looks at it.
    RunSeconds(1);
}

void LoadOverLobby(const Arguments& a) {
    if (!UI_MainScreen::Instance) throw Failure("there is no lobby");
    // The popup becomes a child of the lobby's popupNest, hence the check above. No frame is run
    // here.
    Layout::Instantiate("UI/Popups/" + a[0], UI_MainScreen::Instance->popupNest);
}

const CommandSet commands{
    {"popup NAME", Runs::InGame, LoadOverLobby, "load a popup that play does not reach over the lobby"},
    {"language NAME", Runs::InGame, ChangeLanguage, "switch as the settings do, which loads the lobby again: German"},
    {"prompt KIND", Runs::InGame, OpenSample, "open a sample of the confirmation popup, to look at: BuyCoins"},
};

} // namespace
} // namespace drive
