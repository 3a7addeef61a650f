// The moments of the stalls, the chests and the market.

#include "tutorial/Tutorial.h"

#include "app/Boot.h"
#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "fx/FXManager.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/UI_StallUnlockPopup.h"
#include "town/UI_Store.h"
#include "town/UI_StorePopup.h"
#include "town/shop/UI_ShopPopup.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPlaces.h"

using Moment = Enums::TutorialMoment;

// She starts below the stage and rises for 2.7 seconds, but the script goes on after 1.75, so what
// follows begins while she is still easing into place.
Sequence Tutorial::ArriveAtStall() {
    fairyMover->position.y = -460;
    FadeTo(fader, 1, 0.2f);
    co_await NextFrame();
    FlyTo(20, 2.7f, Ease::InOutQuart);
    PlaySfx(Enums::SoundClips::Jump);
    co_await Seconds(1.75f);
}

/// The fairy clears the stall before her last line; the player's tap then opens it.
Sequence Tutorial::FreeStall(Enums::EnemyType stall, std::vector<std::string> lines, float before, float after) {
    for (const std::string& key : lines) {
        // This compares addresses, not texts, which works because key refers into the vector
        // itself. With three lines, the wand strikes after the second is dismissed and before the
        // third is spoken.
        if (&key == &lines.back()) {
            co_await Seconds(0.3f);
            Strike(true);
            co_await Seconds(0.5f);
            Strike(false);
            UI_StallUnlockPopup::Animating = false;
        }
        co_await Seconds(before);
        co_await Say(key, after);
    }
    // The profile is polled until the stall is no longer ready to unlock, so the script stands
    // still here until the unlock has gone through.
    co_await While([stall] { return UserProfile::GetStoreData(stall)->IsReadyToUnlock(); });
    co_await Seconds(1.5f);
}

/// Raises the wand, or lowers it with a flash.
void Tutorial::Strike(bool on) {
    fairyAnimation->Restart(on ? "Fairy_attack_" : "Fairy_idle_", on ? 12 : 6, !on);
    if (!on) Fade(flash, 1, 0, 0.5f).Ease(Ease::InQuad);
}

Sequence Tutorial::_Tut_06_TreasureChest() {
    // During a guided tap, a press that misses the target then closes a fully shown bubble, while
    // the wait for the right tap goes on.
    strayPressClosesBubble = true;
    UI_MainScreen& lobby = *UI_MainScreen::Instance;
    lobby.ShowTutorial_03_CollectGold(false);
    co_await WaitForPopups();
    // The mark is set before the lesson plays, yet DueMoment offers this lesson by the chest count
    // and the keys, not by the mark, so a player who leaves half way can meet it again.
    TutorialManager::CompleteTutorialMoment(Moment::FirstTreasureChest);
    co_await OpenInTheDark(1.75f, 20);
    co_await Say("tutorial_06_line1", 0.3f);

    lobby.ShowTutorial_06_OpenChest(true);
    Speak("tutorial_06_line2", true);
    SpotLobbyButton("chestsButton");
    // SpotLobbyButton has just moved the vignette onto the button, so its position doubles as the
    // tap target and the light and the target cannot drift apart.
    co_await GuidedTap(vignette->position, {120, 120}, {}, Press::Held);
    // The hint hidden at the top of the script comes back only for a player whose first collecting
    // is not over.
    lobby.ShowTutorial_03_CollectGold(!UserProfile::IsFirstCollectStoreOver());
    lobby.ShowTutorial_06_OpenChest(false);
    Hop(-100);
    Unspot(0.2f);
    UI_ShopPopup::RequestChestsPage(UI_ShopPopup::ChestsPages::GoldenChest);
    // Enter throws ScreenRefused if the chests do not open or are gone a frame later, so the lines
    // below run only with that screen up.
    co_await Enter(Enums::ScreenState::Chests);
    co_await Seconds(1);

    Spot(TutorialPlaces::ChestButton(), 1800, 0.7f, 0.2f);
    co_await Say("tutorial_06_line3");
    co_await Say("tutorial_06_line4", 0);
    Unspot(0.2f);
    co_await Seconds(0.5f);

    UI_ShopPopup::Instance->ShowTutorial_06_OpenGoldChest(true);
    Speak("tutorial_06_line5", true);
    co_await GuidedTap(vignette->position, {500, Boot::IsiPhoneX ? 160.0f : 80.0f}, {}, Press::Held);
    UI_ShopPopup::Instance->ShowTutorial_06_OpenGoldChest(false);
    UI_ShopPopup::Instance->OnChestClicked();
    co_await Leave(-500, 0.7f);
}

Sequence Tutorial::_Tut_08_MagicChest() {
    constexpr Enums::EnemyType kStall = Enums::EnemyType::Bee;
    co_await WaitForPopups();
    co_await ArriveAtStall();
    // A player who opened the stall on an earlier visit but left before the chest resumes here,
    // and goes straight to the chest lines.
    if (UserProfile::GetStoreData(kStall)->IsLocked()) {
        std::vector<std::string> lines{"stall_unlock1", "stall_unlock2", "stall_unlock3"};
        co_await FreeStall(kStall, std::move(lines), 0.5f, 0.2f);
    }

    Shade(0.5f, 1);
    UI_MainScreen::Instance->ToggleChestNotification(true);
    co_await Seconds(1);
    co_await SayLines("tutorial_08", 1, 2, 0.3f);
    Speak("tutorial_08_line3", true);
    SpotLobbyButton("chestsButton", 0.85f);
    co_await GuidedTap(vignette->position, {120, 120}, {}, Press::Held);
    Hop(-80);
    Unspot(0.2f);
    UI_ShopPopup::RequestChestsPage(UI_ShopPopup::ChestsPages::GemChest);
    co_await Enter(Enums::ScreenState::Chests);
    co_await Seconds(0.5f);
    co_await Say("tutorial_08_line4", 0.3f);
    co_await Say("tutorial_08_line5", 0);

    // The gems only seem to arrive: the profile gets them in the frame that spends them.
    const int gift = Tuning::GemChestCosts().at(0);
    FXManager::Instance->ShowFlyingItemFX(Screen::ToWorld(fairyAnimation->GetNode().ScreenPosition() + Vec2(0, 100)),
                                          UI_HUD::Instance->GetGemsPos(), gift, Enums::ItemType::Gems);
    // Only the counter on the HUD rises here. A player who leaves before the tap has gained
    // nothing in the profile.
    UI_HUD::Instance->AddFakeGems(gift);
    UI_ShopPopup::Instance->UpdateChestPriceColors(true);
    co_await Seconds(1.2f);

    Speak("tutorial_08_line6", true);
    // The spotlight waits for the typing to end, so the light moves to the button only once the
    // line can be read in full.
    co_await While([this] { return animatingFairy; });
    Spot(TutorialPlaces::ChestButton(), 2300, 0.7f, 0.5f);
    co_await GuidedTap(vignette->position, {550, 120}, {}, Press::Held);
    // These are the steps of Leave done by hand, because the chest must be clicked after 0.1
    // seconds and not after the whole flight.
    FlyTo(-500, 0.5f);
    Unspot(0.5f);
    FadeTo(fader, 0, 0.5f);
    co_await Seconds(0.1f);

    UserProfile::SetGems(SaturatingSum(UserProfile::Gems(), gift));
    UI_ShopPopup::Instance->OnChestClicked();
    // The mark comes after the purchase, unlike in the other lessons here. Until then DueMoment
    // can offer the lesson again, as long as the Bee stall is open and the chest's hero is locked.
    TutorialManager::CompleteTutorialMoment(Moment::MagicChest);
    co_await Seconds(0.5f);
    // The counter has carried the pretended gems until now, and this sets it to what the profile
    // really holds.
    UI_HUD::Instance->UpdateGems(UserProfile::Gems());
}

Sequence Tutorial::_Tut_10_StallUpgrade() {
    co_await WaitForPopups();
    TutorialManager::CompleteTutorialMoment(Moment::StallUpgrade);
    co_await OpenOverTheScreen(0.65f);
    co_await Say("tutorial_10_line1");

    Speak("tutorial_10_line2", true);
    // The shade takes 0.5 seconds to lift while the spot darkens in 0.2, so the two overlap and
    // the popup does not flash bright in between.
    Spot(PlaceOf("StallPopup/GoToUpgradeButton"), 2300, 0.7f, 0.2f, 0.5f);
    co_await GuidedTap(vignette->position, {550, 120}, {}, Press::Held);
    UI_StorePopup::Instance->OnGoToUpgradeClicked();
    Unspot(0.2f);
    co_await Seconds(0.5f);

    co_await Say("tutorial_10_line3");
    // Only the height comes from the recipe item; the light stays centred across the screen.
    Spot({0, PlaceOf("StallPopup/RecipeItem").y}, 2200, 0.7f, 0.2f);
    co_await Say("tutorial_10_line4");
    co_await Say("tutorial_10_line5", 0);
    Unspot(0.2f);
    FlyTo(40, 0.5f, Ease::InOutQuad);
    // The upgrade button lies at the foot of the popup, where the gradient would shade it under the spot.
    FadeTo(bottomGradient, 0, 0.5f);
    co_await Seconds(0.5f);

    Speak("tutorial_10_line6", true);
    Spot(PlaceOf("StallPopup/UpgradeButton"), 2200, 0.8f, 0.2f);
    co_await GuidedTap(vignette->position + Vec2(20, 0), {550, 120}, {}, Press::Held);
    UI_StorePopup::Instance->OnUpgradeClicked();
    FlyTo(-500, 0.5f);
    FadeTo(fader, 0, 0.2f);
    co_await Seconds(0.5f);
}

Sequence Tutorial::_Tut_11_Market() {
    co_await WaitForPopups();
    TutorialManager::CompleteTutorialMoment(Moment::MarketUnlock);
    co_await OpenOverTheScreen(0.8f);
    co_await Say("tutorial_11_line1", 0);
    Spot({0, -100}, 3000, 0.7f, 0.5f);
    co_await Seconds(0.5f);

    co_await SayLines("tutorial_11", 2, 3);
    co_await Say("tutorial_11_line4", 0);
    Unspot(0.2f);
    co_await Seconds(0.5f);
    co_await Say("tutorial_11_line5", 0);
    co_await Leave(-400);
}

Sequence Tutorial::_Tut_12_Evo() {
    // With tapsWhileTyping set, GuidedTap skips its wait for the typing, so an eager tap on the
    // stall counts at once.
    strayPressClosesBubble = tapsWhileTyping = true;
    // The stall is taken before the first wait, so the script keeps to it even if the selection
    // changes while popups are open.
    const Ref<UI_Store> stall = StoreManager::SelectedStore();
    co_await WaitForPopups();
    TutorialManager::CompleteTutorialMoment(Moment::EvoCollect);
    co_await Seconds(1.2f);
    co_await OpenOverTheScreen(0.8f);
    co_await Say("tutorial_12_line1", 0);
    Spot(TutorialPlaces::Middle(*stall), 2200, 0.85f, 0.5f);
    co_await Seconds(0.5f);

    co_await SayLines("tutorial_12", 2, 3);
    // The spot slides up or down only, and keeps the width and the horizontal place that it had
    // over the stall.
    MoveY(vignette, stall->EvoFeedback->GetNode().Child("background")->ScreenPosition().y, 0.5f).Ease(Ease::InOutQuad);
    co_await SayLines("tutorial_12", 4, 5);
    co_await Say("tutorial_12_line6", 0);
    Unspot(0.2f);
    co_await Seconds(0.5f);

    stall->ShowTutorial_12_CollectEVO(true);
    Speak("tutorial_12_line7", true);
    // Either the hand or the middle of the stall takes the tap, and both lead to the same
    // StoreClicked below.
    co_await GuidedTap(PlaceOf("tutorialStallHand"), {240, 140}, TutorialPlaces::Middle(*stall));
    stall->ShowTutorial_12_CollectEVO(false);
    stall->StoreClicked();
    co_await Leave(-400);
}
