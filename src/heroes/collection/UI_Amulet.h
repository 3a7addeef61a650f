#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/AmuletData.h"

/// The icon of a class's amulet (layout "Collection/Amulet"). A tap opens the amulet screen.
class UI_Amulet : public PopupHelper {
public:
    /// The screen that the amulet screen was opened from.
    static inline Enums::ScreenState OriginState = Enums::ScreenState::None;

    static std::string StoneSprite(Enums::HeroClass heroClass) { return "amulet_" + ToString(heroClass); }
    static std::string TierSprite(int tier) { return fmt::format("amulet_{:02}", tier); }

    void Init(Enums::HeroClass heroClass);
    void UpdateStats();
    void OnAmuletClick();

private:
    Ref<Sprite> amuletSprite = Child<Sprite>("amuletSprite");
    Ref<Sprite> tierBackground = Child<Sprite>("tierBackground");
    Ref<Node> lock = Child("lock");
    Ref<Node> Notification = Child("Notification");
    Ref<Label> LevelLabels = Child<Label>("LevelLabels");

    AmuletPtr _data;
};
