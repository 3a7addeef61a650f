#pragma once

#include "app/popups/PopupHelper.h"

/// Keeps the tutorial's progress, and decides at the start of each lobby or battle whether a script is due. The *flow*
/// leads through the first games step by step; a *moment* explains one feature when the player first meets it.
/// Its node, which comes last in the scene, is the parent of the player.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> Instance;
    /// The player is new enough for the tutorial to step in by itself.
    static inline bool IsTutorialAvailable = false;

    // Change these through their setters.
    static inline Enums::TutorialFlow TutorialFlow = Enums::TutorialFlow::Intro_00;
    static inline Enums::TutorialFlow LastTutorialFlow = Enums::TutorialFlow::Intro_00;
    /// What the next player will play. It is not saved, but outlasts a scene.
    static inline Enums::TutorialMoment TutorialMoment = Enums::TutorialMoment::None;
    static inline Enums::TutorialMoment LastTutorialMoment = Enums::TutorialMoment::None;
    static void SetTutorialFlow(Enums::TutorialFlow value);
    static void SetTutorialMoment(Enums::TutorialMoment value);

    /// A moment is pending, or a player exists.
    static bool IsTutorialOn();
    static bool IsTutorialized(Enums::TutorialMoment moment);
    static void CompleteTutorialMoment(Enums::TutorialMoment moment);

    /// Makes a player for the pending moment, or else for the flow's step.
    void LoadTutorial();
    static void Play(Enums::TutorialMoment moment);

private:
    void Wake() override;
    void Start() override;
    void ResumeFlow();
    void OfferMoment();

    /// The step that the last scene left, before this one read the profile's.
    Enums::TutorialFlow flowBefore = Enums::TutorialFlow::Intro_00;
};
