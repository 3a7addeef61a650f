/*
 * Keeps the column of thumbnails that call the player to stalls in need. SetupNotification files a
 * thumbnail in `All`, whose order must match `StoreManager::Stores`, since both are read with the
 * stall's index. `Actives` holds the column from the top, and a place in it is the slot that
 * GetPos turns into a position. UpdateNotifications compares the records with the column and adds
 * or removes, and CloseRanks then moves up whatever stood below the gap.
 */
#include "town/UI_StoreButton.h"

#include "app/StateManager.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Sounds.h"
#include "town/StoreManager.h"
#include "town/TownCalls.h"
#include "town/TownRules.h"
#include "town/UI_Store.h"

REGISTER_COMPONENT(UI_StoreButton);

namespace {

// The order of the tests is the priority: a stall that can be both upgraded and collected from
// shows the upgrade badge.
const char* BadgeOf(const StoreData& stall) {
    if (stall.IsReadyToUpgrade()) return "notification_upgrade";
    if (stall.IsReadyToCollect()) return "notification_coin";
    return stall.IsReadyToOpen() ? "notification_blue" : "notification";
}

} // namespace

// Slot 2 lies at -110 - 84 * 2 = -278.
Vec2 UI_StoreButton::GetPos(int slot, bool offscreen) {
    return {offscreen ? -100 : 0, -yHeight - yGap * slot};
}

void UI_StoreButton::SetupNotification(StorePtr data) {
    if (!Data) RegisterButton(ThumbnailButton, &UI_StoreButton::SelectStore, false);
    Data = std::move(data);
    UpdateButton();
    All.push_back(this);

    // Read before the push, so the first thumbnail gets slot 0. One beyond the cap still joins
    // `Actives`, but stays transparent until CloseRanks brings it up.
    const int slot = static_cast<int>(Actives.size());
    const bool shows = Data->IsNotifiable() && slot < showCap;
    if (Data->IsNotifiable()) Actives.push_back(this);
    GetNode().position = GetPos(slot, shows);
    Fader->SetAlpha(shows ? 1 : 0);
    if (shows) MoveX(this, 0, 2.4f + 0.4f * slot).Ease(Ease::InOutExpo);
}

void UI_StoreButton::UpdateButton() {
    if (!Data) return;
    Notification->SetSprite(BadgeOf(*Data));
    ThumbnailSprite->ShowAtNativeSize(TownRules::BubbleSprite(*Data));
}

void UI_StoreButton::AddToNotications(int index) {
    if (index < 0 || index >= std::ssize(All) || !All[index]) return;

    const Ref<UI_StoreButton> button = All[index];
    if (std::ranges::count(Actives, button) == 0) {
        const int slot = static_cast<int>(Actives.size());
        Actives.push_back(button);
        // A thumbnail removed a moment ago may still be fading out, and that tween would hide it
        // again.
        Tweens::Kill(button);
        Tweens::Kill(button->Fader);
        button->GetNode().position = GetPos(slot, false);
        button->Fader->SetAlpha(slot < showCap ? 1 : 0);
    }
    button->UpdateButton();
}

void UI_StoreButton::RemoveNotication(int index, bool forceHide) {
    if (index < 0 || index >= std::ssize(All)) return;

    const Ref<UI_StoreButton> button = All[index];
    const auto place = std::ranges::find(Actives, button);
    if (place == Actives.end()) return;
    if (!button) return Core::LogWarning("Null Notification: " + std::to_string(index));
    if (button->Data->IsNotifiable() && !forceHide) return button->UpdateButton();

    if (button->Fader->EffectiveAlpha() > 0) {
        PlayFX(Enums::AnimatedFXtype::BigPoof, button);
        PlayFX(Enums::AnimatedFXtype::Plin, button);
    }
    Tweens::Complete(button->Fader);
    FadeTo(button->Fader, 0, 0.3f).Ease(Ease::InQuart);
    // After the erase, this index belongs to the thumbnail that stood just below.
    CloseRanks(static_cast<int>(Actives.erase(place) - Actives.begin()));
}

void UI_StoreButton::CloseRanks(int fromSlot) {
    for (int slot = fromSlot; slot < std::ssize(Actives); ++slot) {
        Tweens::Kill(Actives[slot]);
        MoveTo(Actives[slot], GetPos(slot, false), 0.9f).Ease(Ease::InOutQuart);
        // With seven thumbnails and slot 1 removed, the one from slot 5 arrives at slot 4 and
        // becomes visible here.
        if (slot == showCap - 1) FadeTo(Actives[slot]->Fader, 1, 0.2f);
    }
}

void UI_StoreButton::UpdateNotifications() {
    for (int index = 0; index < std::ssize(All); ++index) {
        if (!All[index]) continue;
        if (All[index]->Data->IsNotifiable())
            AddToNotications(index);
        else
            RemoveNotication(index, false);
    }
}

void UI_StoreButton::SelectStore() {
    const int index = Data->LevelIndex();
    Tweens::Complete(ThumbnailButton);
    PunchScale(ThumbnailButton, 0.4f, 0.2f);
    Tint(ThumbnailSprite, ColorList::Bleach, Color::White, 0.8f).Ease(Ease::OutQuint);
    StoreManager::Stores[index]->storeWidget->BounceStall(1);
    PlaySfx(Enums::SoundClips::TickHigh);

    if (StateManager::ScreenState == Enums::ScreenState::MainLobby && !StoreManager::Stores[index]->IsSelected())
        StoreManager::Instance->SelectStore(index);
}
