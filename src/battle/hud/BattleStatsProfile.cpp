/*
 * Adds up a turn's colour scores and a battle's coins in statics, and shows the coins and the
 * pause button through the one live instance. Wake publishes that instance and clears the scores;
 * Start then zeroes the battle's amounts and parks the coin counters out of the way. The setters
 * store an amount and redraw its counter, ShowCoinHUD slides the counters in, and ClaimGold pays
 * gold and dark gold into the profile.
 */
#include "battle/hud/BattleStatsProfile.h"

#include "app/StateManager.h"
#include "battle/board/GameManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Timer.h"
#include "battle/hud/UI_PausePopup.h"
#include "data/Events.h"
#include "data/Tuning.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(BattleStatsProfile);

namespace {

constexpr int kFramesPerButtonCheck = 10;
constexpr float kCoinShowSeconds = 1;
constexpr float kTwoCountersOffY = 200;

} // namespace

// The padding is measured before any text is set and relies on the members' declaration order, as
// it reads the background and the label. A pill of 90 around a label of 50 keeps 40 for good.
BattleStatsProfile::CoinCounter::CoinCounter(Ref<Node> root)
    : root(root), coin(root->Child<Sprite>("coin")), background(root->Child("background")),
      label(root->Child<Label>("amount")), padding(background->Width() - label->Width()) {}

void BattleStatsProfile::CoinCounter::Show(int value) const {
    // Ends a punch that is still running, so that quick pickups do not start from a swollen coin.
    Tweens::Complete(coin);
    Flash(coin, Color::White * 2, 0.5f);
    PunchScale(coin, 0.5f, 0.3f, 2, 0.2f);
    Flash(background, Color::White * 2, 0.5f);
    label->SetText(std::to_string(value));
    // Must follow SetText, since the label's width depends on the new number.
    background->SetWidth(padding + label->Width());
}

void BattleStatsProfile::Wake() {
    Instance = this;
    ResetStats();
}

void BattleStatsProfile::Start() {
    Events::Instance->On_Move_Start.Subscribe(this, &BattleStatsProfile::OnMoveStart);
    RegisterButton(PauseButton, &BattleStatsProfile::PauseGame);
    // Matches settingsOn, which starts as false, so the first switch to true fades the button in.
    PauseButton->SetAlpha(0);
    Turns = 0;
    SetGold(0);
    // Like its gold, the dark gold of a battle that was quit is not the next battle's to pay out.
    _darkgold = 0;

    const bool twoCounters = StateManager::IsArenaBattle() || StateManager::IsDarkBattle();
    secondCounter.root->SetActive(twoCounters);
    if (twoCounters) {
        CoinHudPositionOffY = kTwoCountersOffY;
        // Also puts a 0 on the shared counter in a dark battle, where the dark gold was reset
        // without being shown.
        SetArenaCoins(0);
    }
    if (StateManager::IsDarkBattle()) DressForDarkBattle();
    // The shown position was saved when the members were initialised, so moving the node now does
    // not lose it.
    CoinsHudNode->position.y = CoinHudPositionOffY;
}

void BattleStatsProfile::DressForDarkBattle() {
    for (const char* name : {"TimerBG", "GridBg"}) {
        const Ref<Sprite> sprite = Scenes::Find<Sprite>(name);
        sprite->SetSprite(sprite->SpriteName() + "_dark");
    }
}

void BattleStatsProfile::Update() {
    // Runs on the first frame and then on every tenth.
    if (counter++ % kFramesPerButtonCheck != 0) return;
    ToggleSettingsButton(GameManager::GameplayState() == Enums::GameplayState::Ready &&
                         !Timer::Instance->IsTimerTicking());
}

void BattleStatsProfile::ToggleSettingsButton(bool state) {
    // Without this check each poll would restart the fade.
    if (settingsOn == state) return;
    settingsOn = state;
    Tweens::Complete(PauseButton);
    FadeTo(PauseButton, state ? 1 : 0, 1);
}

void BattleStatsProfile::OnMoveStart() {
    Tweens::Complete(PauseButton);
    AttackAllList.clear();
}

void BattleStatsProfile::PauseGame() {
    const bool busy = SelectionManager::SelectionIsBlocked() || Timer::Instance->IsTimerTicking();
    // ForcePause overrides a busy board, but not a popup that is already open.
    if (UI_PausePopup::Instance || (busy && !ForcePause)) return;

    Tweens::Complete(PauseButton, Channel::Transform);
    PunchScale(PauseButton, 0.5f, 0.5f);
    Flash(PauseButton->Child("face"), Color::White * 3, 0.5f);
    LoadPopup<Enums::Popups::PausePopup>(GameManager::Instance->PopupNest);
}

void BattleStatsProfile::ResetStats() {
    TileScore.clear();
    AttackAllList.clear();
}

void BattleStatsProfile::ClaimTileStat(Enums::TileType type, int amount) {
    // A colour's first group starts from 0 and later groups add to it. If 4 tiles had a bonus of
    // 1.5, they would add 6.
    TileScore[type] += Tuning::GetMatchBonus(amount) * amount;
}

void BattleStatsProfile::AddToAttackAll(Enums::TileType type) {
    // Pink is kept out, and a colour is listed once however often it is claimed.
    if (type != Enums::TileType::Pink && std::ranges::count(AttackAllList, type) == 0) AttackAllList.push_back(type);
}

void BattleStatsProfile::SetGold(int value) {
    // Without an instance the amount is still stored, just not drawn.
    if (Instance) Instance->goldCounter.Show(value);
    _gold = value;
}

void BattleStatsProfile::SetDarkGold(int value) {
    if (Instance) Instance->secondCounter.Show(value);
    _darkgold = value;
}

void BattleStatsProfile::SetArenaCoins(int value) {
    if (Instance) Instance->secondCounter.Show(value);
    _arenaCoins = value;
}

void BattleStatsProfile::ClaimGold() {
    // The exchange empties the amount as it is read, so a second call pays nothing. The counter
    // keeps showing the old number.
    if (_gold > 0) UserProfile::SetGold(SaturatingSum(UserProfile::Gold(), std::exchange(_gold, 0)));
    if (_darkgold > 0) UserProfile::SetDarkGold(SaturatingSum(UserProfile::DarkGold(), std::exchange(_darkgold, 0)));
}

Vec2 BattleStatsProfile::CoinCounterPos(Enums::BattleType coin) const {
    const CoinCounter& target = coin == Enums::BattleType::Standard ? goldCounter : secondCounter;
    // Adds the way the node still has to slide: with a shown position of 0 and the node at 120,
    // the shift is -120; once it is in place, 0.
    return target.coin->WorldPosition() + Screen::ToWorld({0, CoinHudPositionY - CoinsHudNode->position.y});
}

void BattleStatsProfile::ShowCoinHUD() {
    if (!showcoins.IsRunning()) showcoins = Run(SlideCoinsInAndOut());
    // Restarts the wait of a slide that is already running, which reads this same field.
    coinT = 0;
}

Sequence BattleStatsProfile::SlideCoinsInAndOut() {
    // The slide out is not awaited, so a new run can begin while it is still moving and has to
    // stop it first.
    Tweens::Kill(CoinsHudNode);
    MoveY(CoinsHudNode, CoinHudPositionY, 0.2f);
    for (coinT = 0; coinT <= kCoinShowSeconds; coinT += Time::Delta) co_await NextFrame();
    MoveY(CoinsHudNode, CoinHudPositionOffY, 0.2f).Ease(Ease::InQuart);
}
