#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

class AnalyticsManager;
class Purchaser;

/// Loads the tables and the profile, and carries the services that last for the whole run.
class GeneralManager : public Component {
public:
    static inline Ref<GeneralManager> Instance;
    static inline Ref<::Purchaser> Purchaser;
    static inline Ref<AnalyticsManager> Analytics;

    /// Starts a rewarded video. Callers poll `WaitForAds` and then read `AdSuccessful`.
    static void PlayAd();
    static bool IsAdAvailable() { return true; }
    static void CancelAdsError();
    static inline bool WaitForAds = false;
    static inline bool AdSuccessful = false;

    /// Delivers a paid order that no screen credited, and tells whether it did. It declines until the lobby is idle,
    /// and for good if the order matches no product; the order is then kept.
    static bool PayOutReward(int actionID);
    /// The tables, with the remote rows that replace theirs unless those make one fail, the player's profile over
    /// them, and the pay and gift tables over that, in the order in which each needs the last; then each remote
    /// setting that none of them took is refused, unless it is a text. As the start reads them, once a frame.
    static void LoadTablesAndProfile();

    /// The size that the gift popups were drawn for.
    static constexpr int DesigerWidth = 720;
    static constexpr int DesigerHeight = 1280;

    // What the next reward popup is about. Gift ids count from 1.
    static inline Enums::GorvenneDBGiftType NowStoreGiftType = Enums::GorvenneDBGiftType::FirstPay;
    static inline std::vector<int> NowStoreGiftIndex;
    static inline std::vector<int> NowStorePassPayFreeGiftIndex;
    static inline std::vector<int> NowStorePassPayPayGiftIndex;
    static inline int NowwPassPayStageIndex = 0;
    /// The reward popup returns to the main lobby when it closes.
    static inline bool IsAviliableShowLobby = false;
    static inline bool bPressedUp = false;

private:
    void Wake() override;
    Sequence DistributePayOutReward();
    static void FinishAd(bool watched);
};

/// Keeps its node across scene loads.
class DoNotDestroyMe : public Component {
    void Wake() override { Scenes::MakePersistent(this); }
};
