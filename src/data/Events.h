#pragma once

#include "data/records/HeroData.h"
#include "data/records/LevelNodeData.h"
#include "data/records/ShopPages.h"

class Enemy;

/// The hub through which the battle and the screens talk without knowing each other. Listeners subscribe to a signal,
/// `Events::Instance->UI_On_Shop.Subscribe(this, &UI_HUD::OnShop)`; senders call its upper-case operation.
/// Every scene with screens or a battle carries a hub, ahead of its listeners.
class Events : public Component {
public:
    static inline Ref<Events> Instance;
    /// True from an accepted BATTLE_START_MOVE to its BATTLE_FINISH_MOVE.
    static inline bool MoveInProgress = false;

    // Battle.
    Signal<> On_Gameplay_Start;
    Signal<> On_Wave_Start;
    Signal<> On_Wave_Finish;
    Signal<> On_Sublevel_Beat;
    Signal<> On_GameOver;
    Signal<> On_Attack;
    Signal<int> On_Heal_Match;
    Signal<Ref<Enemy>> On_Enemy_Killed;
    Signal<Ref<Enemy>> On_Enemy_Attack;
    Signal<int> On_Enemy_Deal_Damage;
    Signal<Ref<Enemy>, Enums::TileType, int> On_Damage_Dealt;
    Signal<> On_Timer_Start;
    Signal<> On_Timer_Refill;
    Signal<> On_Timer_Finish;
    Signal<> On_Timer_Cancel;
    Signal<> On_Move_Start;
    Signal<> On_Move_Finish;
    Signal<> On_Player_Match;
    Signal<> On_Revived;

    // StateManager enters (true) or leaves (false) a screen state. On leaving, the subject is empty or None.
    Signal<bool> UI_On_Lobby;
    Signal<bool> UI_On_Zone;
    Signal<bool> UI_On_Levels;
    Signal<bool, LevelNodePtr> UI_On_LevelDetails;
    Signal<bool> UI_On_Team;
    Signal<bool, HeroPtr> UI_On_HeroDetails;
    Signal<bool> UI_On_Results;
    Signal<bool> UI_On_Stall;
    Signal<bool, Enums::LevelDrop> UI_On_ItemPopup;
    Signal<bool> UI_On_Shop;
    Signal<bool> UI_On_Chests;
    Signal<bool> UI_On_Gift;
    Signal<bool> UI_On_Heroes;
    Signal<bool> UI_On_Daily;
    Signal<bool> UI_On_Settings;
    Signal<bool> UI_On_Arena;
    Signal<bool, Enums::HeroClass> UI_On_Amulets;
    Signal<bool> UI_On_FirstPay;
    Signal<bool> UI_On_TotalPay;
    Signal<bool> UI_On_OnLine;
    Signal<bool> UI_On_NewUser;
    Signal<bool> UI_On_PassPay;
    Signal<bool> UI_On_DailyTimePay;

    // The rest of the interface.
    Signal<bool> UI_On_DarkMode;
    Signal<bool> UI_On_ChestDropped;
    Signal<> UI_On_MarketPurchased;
    /// The index of the gem pack or bundle (-1: the starter pack), success, whether it is a bundle, the product.
    Signal<int, bool, bool, std::string> UI_On_PurchaseFinished;
    /// Success, and the product: a new-user pack or a stage pass.
    Signal<bool, std::string> UI_On_PurchaseNewUserGiftFinished;
    Signal<bool, std::string> UI_On_PurchaseDailyTimeGiftFinished;
    Signal<ShopPages> UI_On_FocusOnShop;
    Signal<HeroPtr> UI_On_Hero_LevelUp;
    Signal<> UI_On_Hero_LevelUp_Screen;
    Signal<> UI_On_QuickLoot;

    void BATTLE_START_GAMEPLAY() { On_Gameplay_Start.Raise(); }
    void BATTLE_START_WAVE() { On_Wave_Start.Raise(); }
    void BATTLE_FINISH_WAVE() { On_Wave_Finish.Raise(); }
    void BATTLE_COMPLETE_LEVEL() { On_Sublevel_Beat.Raise(); }
    void BATTLE_GAMEOVER() { On_GameOver.Raise(); }
    void BATTLE_ATTACK() { On_Attack.Raise(); }
    void BATTLE_HEAL_MATCH(int heal) { On_Heal_Match.Raise(heal); }
    void BATTLE_KILL_ENEMY(Ref<Enemy> enemy) { On_Enemy_Killed.Raise(enemy); }
    void BATTLE_ENEMY_ATTACK(Ref<Enemy> enemy) { On_Enemy_Attack.Raise(enemy); }
    void BATTLE_ENEMY_DEAL_DAMAGE(int damage) { On_Enemy_Deal_Damage.Raise(damage); }
    void BATTLE_DEAL_DAMAGE(Ref<Enemy> enemy, Enums::TileType type, int amount) {
        On_Damage_Dealt.Raise(enemy, type, amount);
    }
    void BATTLE_START_TIMER() { On_Timer_Start.Raise(); }
    void BATTLE_REFILL_TIMER() { On_Timer_Refill.Raise(); }
    void BATTLE_FINISH_TIMER() { On_Timer_Finish.Raise(); }
    void BATTLE_CANCEL_TIMER() { On_Timer_Cancel.Raise(); }
    /// Does nothing during a move, or when nobody listens.
    void BATTLE_START_MOVE();
    /// Does nothing outside a move, or when nobody listens.
    void BATTLE_FINISH_MOVE();
    void BATTLE_PLAYER_MATCH() { On_Player_Match.Raise(); }
    void BATTLE_REVIVE() { On_Revived.Raise(); }

    void UI_LAUNCH_LOBBY(bool on) { UI_On_Lobby.Raise(on); }
    void UI_LAUNCH_ZONE(bool on) { UI_On_Zone.Raise(on); }
    void UI_LAUNCH_LEVELS(bool on) { UI_On_Levels.Raise(on); }
    void UI_LAUNCH_LEVELDETAILS(bool on, LevelNodePtr node) { UI_On_LevelDetails.Raise(on, node); }
    void UI_LAUNCH_TEAM(bool on) { UI_On_Team.Raise(on); }
    void UI_LAUNCH_HEROINFO(bool on, HeroPtr hero) { UI_On_HeroDetails.Raise(on, hero); }
    void UI_LAUNCH_RESULTS(bool on) { UI_On_Results.Raise(on); }
    void UI_LAUNCH_STALL(bool on) { UI_On_Stall.Raise(on); }
    void UI_LAUNCH_ITEM(bool on, Enums::LevelDrop drop) { UI_On_ItemPopup.Raise(on, drop); }
    void UI_LAUNCH_SHOP(bool on) { UI_On_Shop.Raise(on); }
    void UI_LAUNCH_CHESTS(bool on) { UI_On_Chests.Raise(on); }
    void UI_LAUNCH_GIFT(bool on) { UI_On_Gift.Raise(on); }
    void UI_LAUNCH_HEROES(bool on) { UI_On_Heroes.Raise(on); }
    void UI_LAUNCH_DAILY(bool on) { UI_On_Daily.Raise(on); }
    void UI_LAUNCH_SETTINGS(bool on) { UI_On_Settings.Raise(on); }
    void UI_LAUNCH_ARENA(bool on) { UI_On_Arena.Raise(on); }
    void UI_LAUNCH_AMULETS(bool on, Enums::HeroClass heroClass) { UI_On_Amulets.Raise(on, heroClass); }
    void UI_LAUNCH_FIRSTPAY(bool on) { UI_On_FirstPay.Raise(on); }
    void UI_LAUNCH_TOTALPAY(bool on) { UI_On_TotalPay.Raise(on); }
    void UI_LAUNCH_ONLINE(bool on) { UI_On_OnLine.Raise(on); }
    void UI_LAUNCH_NEWUSER(bool on) { UI_On_NewUser.Raise(on); }
    void UI_LAUNCH_PassPay(bool on) { UI_On_PassPay.Raise(on); }
    void UI_LAUNCH_DAILYTIMEPAY(bool on) { UI_On_DailyTimePay.Raise(on); }

    void UI_TOGGLE_DARKMODE(bool on) { UI_On_DarkMode.Raise(on); }
    void UI_CHEST_DROP(bool on) { UI_On_ChestDropped.Raise(on); }
    void UI_MARKET_PURCHASED() { UI_On_MarketPurchased.Raise(); }
    void UI_FINISH_PURCHASE(int index, bool success, bool bundle, std::string productId) {
        UI_On_PurchaseFinished.Raise(index, success, bundle, productId);
    }
    void UI_FINISH_PURCHASENEWUSERGIFT(bool success, std::string productId) {
        UI_On_PurchaseNewUserGiftFinished.Raise(success, productId);
    }
    void UI_FINISH_PURCHASEDAILYTIMEGIFT(bool success, std::string productId) {
        UI_On_PurchaseDailyTimeGiftFinished.Raise(success, productId);
    }
    void UI_FOCUS_ON_SHOP(ShopPages page) { UI_On_FocusOnShop.Raise(page); }
    void UI_LEVELUP_HERO(HeroPtr hero) { UI_On_Hero_LevelUp.Raise(hero); }
    void UI_LEVELUP_HERO_SCREEN_LAUNCH() { UI_On_Hero_LevelUp_Screen.Raise(); }
    void UI_QUICKLOOT_REFRESH() { UI_On_QuickLoot.Raise(); }

private:
    void Wake() override;
};
