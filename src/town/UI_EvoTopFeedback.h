#pragma once

#include "app/popups/PopupHelper.h"
#include "data/Enums.h"

class UI_Store;
class UI_StoreWidgets;

/// Over a stall: the banner that shows how near its next batch of evolution items is, and the counter they fly into.
class UI_EvoTopFeedback : public PopupHelper {
public:
    void SetupEvoTopWidget(Enums::Evos evo, Enums::TileType tileType, Ref<UI_StoreWidgets> store);
    /// `count` collections of a batch are done.
    void ShowEvoFeedback(int count, bool completed);
    /// One item has arrived.
    void UpdateEvoCounter();
    /// Takes the count from the profile, after items that came without flying.
    void RecountEvos();
    void ShowHUDforStallUpgrade() { Run(CountUpgradeItems()); }

    /// Where the items land, in this node's space.
    Vec2 LandingPos;
    /// Items in flight.
    int AnimatedEvos = 0;

private:
    void FeedbackClicked();
    Sequence AnimateFeedback(bool completed);
    void ShowBanner(bool completed);
    void CelebrateBatch();
    void DismissBanner(float seconds);
    Sequence CountUpgradeItems();
    Sequence HideCounterAfterLanding();
    Ref<UI_Store> Store() const;

    Ref<Node> fader = Child("fader");
    Ref<Node> background = Child("background");
    Ref<Sprite> iconSprite = Child<Sprite>("iconSprite");
    Ref<Sprite> iconSpriteShadow = Child<Sprite>("iconSpriteShadow");
    Ref<Label> nameLabels = Child<Label>("nameLabels");
    Ref<Label> countLabels = Child<Label>("countLabels");
    Ref<Sprite> progressBar = Child<Sprite>("progressBar");
    Ref<Node> hudFader = Child("hudFader");
    Ref<Node> hudScaler = Child("hudScaler");
    Ref<Sprite> iconSpriteHUD = Child<Sprite>("iconSpriteHUD");
    Ref<Label> hudLabels = Child<Label>("hudLabels");

    Ref<UI_StoreWidgets> myStoreWidget;
    Enums::Evos item = Enums::Evos::None;
    int _evoCount = 0;
    float fullbar = 0;
    float finalWidth = 0;
    std::string colorFont;
    /// Where the banner rests.
    Vec2 pos;
    SequenceHandle animator;
};
