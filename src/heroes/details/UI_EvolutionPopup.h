#pragma once

#include "app/popups/PopupHelper.h"
#include "heroes/details/HeroLooks.h"

class UI_EvoWidget;

/// What the hero's next star needs and brings. Evolving hands over to the level-up popup.
class UI_EvolutionPopup : public PopupHelper {
public:
    static inline Ref<UI_EvolutionPopup> Instance;
    static inline HeroPtr Data;
    /// The missing items have just been bought.
    static inline bool BoughtOut = false;

    void OnBackClicked();
    void ReturnFromEvoScreen();

private:
    struct Requirement {
        Ref<UI_EvoWidget> widget;
        bool met;
    };

    void Wake() override { Instance = this; }
    void Start() override;
    void OnDisable() override;
    void ShowPreview();
    void ShowAvailability();
    void SetupEvoUI();
    void SetupStars();
    Sequence AnimateIntro();

    void OnEvolveClicked();
    void OnEvolveConfirmed();

    Ref<Node> fader = Child("fader");
    Ref<Node> border = Child("border");
    Ref<Node> buttonsNode = Child("buttonsNode");
    HeroLooks::Figure figure{Child("figure")};
    float btsPosY = buttonsNode->position.y;

    std::vector<Requirement> requirements;
    /// The next evolve press follows a purchase.
    bool compliteHeroStarUp = false;
    bool backClicked = false;
    SequenceHandle intro;
};
