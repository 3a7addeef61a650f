/*
 * Fills and animates the experience popup, and on closing hands the screen back to what was there
 * before. Start pauses the store's rain and Intro turns the HUD off; CallItQuits undoes both
 * before Outro fades the popup and destroys it.
 */
#include "fx/xp/UI_XpPopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"

REGISTER_COMPONENT(UI_XpPopup);

void UI_XpPopup::Start() {
    FillLabels();
    RegisterButton(backButton, &UI_XpPopup::CallItQuits);
    StoreManager::PauseRain(true);
    Run(Intro());
}

void UI_XpPopup::FillLabels() {
    const int level = UserProfile::XPLevel();
    levelLabels->SetText(std::to_string(level));
    xpCountLabels->SetText(fmt::format("{}/{}", UserProfile::XP(), UserProfile::XpRequired()));
    // The bonus of all levels so far, whereas the prize label below shows what a single level
    // adds.
    bonusLabels->SetText(LanguageManager::Get("xp_pop_atkbonus", {Tuning::XpAttackBonus * level}));
    gemPrizeLabels->SetText(std::to_string(Tuning::XpRewardGems));
    bonusPrizeLabels->SetText(LanguageManager::Get("percent_more", {Tuning::XpAttackBonus}));
    energyCapPrizeLabels->SetText(LanguageManager::Get("xp_pop_staminamax", {Tuning::XpRewardEnergyCap}));
}

Sequence UI_XpPopup::Intro() {
    // With 150 of 200 and a bar 301 wide, the target is 225.75, cut to 225. The full width must be
    // read before the bar is set to zero.
    const float progress = Clamp01(static_cast<float>(UserProfile::XP()) / UserProfile::XpRequired());
    const int barWidth = TruncateToInt(progress * bar->Width());
    bar->SetWidth(0);
    buttonAnchor->position = buttonPosOut;
    fader->SetAlpha(0);
    flash->SetAlpha(0.5f);
    Fade(blackout, 0, blackout->Alpha(), 0.2f);
    co_await NextFrame();

    MoveTo(buttonAnchor, buttonPos, 0.6f).Ease(Ease::InOutQuart);
    PunchScale(fader, 0.2f, 0.4f);
    FadeTo(fader, 1, 0.2f);
    FadeTo(flash, 0, 0.6f);
    Fade(border, 1, 0, 0.8f).Ease(Ease::InQuad);
    PunchScale(top, 0.2f, 0.9f);
    WidthTo(bar, barWidth, 0.5f).Ease(Ease::InOutQuad);
    Flash(bar, 3, 1);
    // The player may have quit during the frame awaited above, and the HUD that CallItQuits
    // brought back must then stay.
    if (UI_HUD::Instance && !clicked) UI_HUD::Instance->TurnOff();
}

void UI_XpPopup::CallItQuits() {
    if (std::exchange(clicked, true)) return;
    StoreManager::PauseRain(false);
    if (StateManager::ScreenState == Enums::ScreenState::MainLobby)
        Events::Instance->UI_LAUNCH_LOBBY(true);
    else if (UI_HUD::Instance)
        UI_HUD::Instance->ShowAllTops();
    UI_HUD_widget::_Available = true;
    Run(Outro());
}

Sequence UI_XpPopup::Outro() {
    co_await NextFrame();
    FadeTo(this, 0, 0.2f).Ease(Ease::InQuad);
    ScaleTo(fader, 0.5f, 0.2f).Ease(Ease::InQuad);
    co_await Seconds(0.2f);
    Destroy();
}
