#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/StoreData.h"

/// A stall's thumbnail in the column at the side of the lobby, there while the stall needs the player.
class UI_StoreButton : public PopupHelper {
public:
    /// Every thumbnail in town order, and those in the column from the top down.
    static inline std::vector<Ref<UI_StoreButton>> All;
    static inline std::vector<Ref<UI_StoreButton>> Actives;

    void SetupNotification(StorePtr data);
    void UpdateButton();

    // `index` is the stall's.
    static void AddToNotications(int index);
    /// A stall that still needs the player stays, unless `forceHide`.
    static void RemoveNotication(int index, bool forceHide);
    /// Brings the column in line with the stalls.
    static void UpdateNotifications();

private:
    static constexpr int yHeight = 110;
    static constexpr int yGap = 84;
    /// Further thumbnails wait unseen below.
    static constexpr int showCap = 5;

    static Vec2 GetPos(int slot, bool offscreen);
    static void CloseRanks(int fromSlot);
    void SelectStore();

    Ref<Node> Fader = Child("Fader");
    Ref<Node> ThumbnailButton = Child("ThumbnailButton");
    Ref<Sprite> ThumbnailSprite = Child<Sprite>("ThumbnailSprite");
    Ref<Sprite> Notification = Child<Sprite>("Notification");
    StorePtr Data;
};
