#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/ArenaOfferData.h"
#include "data/records/HeroData.h"
#include "data/records/LevelData.h"
#include "engine/ui/ParticleEmitter.h"

class UI_ArenaShopItem;

/// The arena's screen: the ladder of the running season, and the way from it to the choice of a team, a floor's
/// details and its battle, or to the shop. There is one at most.
class UI_ArenaPopup : public PopupHelper {
public:
    NAMED_MEMBER_ENUM(ArenaState, Disabled, Lobby, Team, Shop, LevelInfo)

    static inline Ref<UI_ArenaPopup> Instance;
    // Only the screen changes these two.
    static inline ArenaState State = ArenaState::Disabled;
    static inline ArenaState formerState = ArenaState::Disabled;
    /// The offer whose prompt is open.
    static inline ArenaOfferPtr SelectedItem;
    /// Guards the screen's buttons while a page turns or a prompt is open.
    static inline bool clicked = false;

    static int GetBonusMultiplier(const HeroData& hero) { return hero.ArenaBonusMultiplier(); }
    /// Null once every floor is won.
    static LevelPtr CurrentFloorData();
    /// "ARENA II", as the arena's pages and battles head the arena of that index.
    static std::string Title(int arena);
    /// "FLOOR 3/10", the count of floors in `shade` (a colour tag), as the arena's pages and battles head a floor.
    static std::string FloorOf(int floor, int floors, std::string_view shade);

    void EnterPressed();
    void ForceQuitScreen();
    void UpdateKeys();

    // The two ends of the choice of a team.
    void ReturnToMainScreen();
    Sequence TeamConfirmed();

    // The two ends of the purchase prompt.
    void PurchaseItem();
    static void PurchaseCanceled();

private:
    static void SetState(ArenaState value);

    // Set-up, clocks and buttons: UI_ArenaPopup.cpp.
    void Wake() override;
    void Start() override;
    void OnDisable() override;
    void Subscribe();
    void ShowHeading();
    void SetupEnemies();
    static Sequence Wander(Ref<Node> enemy);
    void SetupFloors();
    static void SwitchDarkDeck(bool on);
    Sequence RunTimer();
    Sequence NextKeyCountdown();
    void UpdateButtons();
    void ShopTeamPressed();
    void BackPressed();
    void OnCharacterInfo(bool on);
    void OnArena(bool on);

    // The ways between the pages: UI_ArenaPopupPages.cpp.
    void ToggleScreens(bool mainLobby);
    void SlideButtonsIn();
    void SlideButtonsOut();
    void SlideBonusOut();
    Sequence AnimateEntrance(bool animateIsland);
    Sequence ShowTeamSelection(bool animateBonus);
    Sequence ShowFloorDetails(bool fromLevelInfo);
    void SettleOnFloorDetails();
    Sequence LoadBattle();
    void Quit();

    // The shop: UI_ArenaPopupShop.cpp.
    void SetupShop();
    Sequence ShowShop();
    void ShopReturnPressed();
    void UpdateCurrencies();
    Sequence CelebratePurchase(Ref<UI_ArenaShopItem> card);

    Ref<Node> Blackout = Child("Blackout");
    Ref<Node> ActualBlackout = Child("ActualBlackout");
    Ref<Node> Fader = Child("mainPage");
    Ref<Node> TopNode = Child("TopNode");
    Ref<Label> DungeonTitleLabels = Child<Label>("DungeonTitleLabels");
    Ref<Node> titleBanner = Child("titleBanner");
    Ref<Label> DungeonFloorLabels = Child<Label>("DungeonFloorLabels");
    Ref<Node> timerNode = Child("timerNode");
    Ref<Label> TimerLabels = Child<Label>("TimerLabels");
    Ref<Label> KeyCountLabels = Child<Label>("KeyCountLabels");
    Ref<Label> NextKeyLabel = Child<Label>("NextKeyLabel");
    std::vector<Ref<Label>> SkullCoinsLabels = Children<Label>("SkullCoinsLabels");
    Ref<Label> TimerBonusLabels = Child<Label>("TimerBonusLabels");
    Ref<Label> shopTimer = Child<Label>("shopTimer");
    Ref<Node> ArenaIsland = Child("ArenaIsland");
    Ref<Node> ProgressNode = Child("ProgressNode");
    Ref<Node> ProgressFader = Child("ProgressFader");
    Ref<Node> BonusFader = Child("BonusFader");
    Ref<Node> LevelDetailsFader = Child("LevelDetailsFader");

    Ref<Node> ButtonNode = Child("ButtonNode");
    Ref<Node> PlayNode = Child("PlayNode");
    Ref<Label> KeyCostButtonLabels = Child<Label>("KeyCostButtonLabels");
    Ref<Node> EnterButtonLabels = Child("EnterButtonLabels");
    Ref<Node> TeamButtonNode = Child("TeamButtonNode");
    Ref<Node> ShopButtonNode = Child("ShopButtonNode");
    Ref<Node> BackButtonSpriteX = Child("CloseButton/icon");
    Ref<Node> BackButtonSpriteArrow = Child("BackButtonSpriteArrow");
    Ref<ParticleEmitter> Particles = Child<ParticleEmitter>("Particles");

    Ref<Node> ShopFader = Child("ShopFader");
    Ref<Node> TopAnchorShop = Child("TopAnchorShop");
    Ref<Node> StoreBackButton = Child("StoreBackButton");
    Ref<Node> marketMover = Child("marketMover");
    Ref<Node> marketSprite = Child("marketSprite");
    Ref<Node> ConfirmationFader = Child("ConfirmationFader");
    Ref<Sprite> ConfirmationItem = Child<Sprite>("ConfirmationItem");
    Ref<Sprite> ConfirmationItemShadow = Child<Sprite>("ConfirmationItemShadow");
    Ref<Node> ConfirmationGlow = Child("ConfirmationGlow");

    const int gap = Setting("gap", 58);
    const Vec2 slotGap = Setting("slotGap", Vec2{64, -104});
    const float arenaPosY = ArenaIsland->position.y;
    const float titlePosY = titleBanner->position.y;
    const float subtitlePosY = DungeonFloorLabels->position.y;

    std::vector<Ref<UI_ArenaShopItem>> shopItems;
    /// It was opened between two runs, when only the shop is to be had.
    bool shopOnly = false;
    /// A hero's details lie over the screen.
    bool heroinfo = false;
    /// A surplus copy never is, and must leave the statics alone when it goes.
    bool isLive = false;
};
