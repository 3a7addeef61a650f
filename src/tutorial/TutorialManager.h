#pragma once

#include "app/popups/PopupHelper.h"

class TutorialManager : public PopupHelper {
public:
    static inline Ref<TutorialManager> Instance;
    static inline bool IsTutorialAvailable = false;
    static inline Enums::TutorialMoment TutorialMoment = Enums::TutorialMoment::None;
    static inline Enums::TutorialFlow TutorialFlow = Enums::TutorialFlow::Finished;
    static bool IsTutorialOn() { return false; }                       // UNBUILT
    static bool IsTutorialized(Enums::TutorialMoment) { return true; } // UNBUILT
    void LoadTutorial() {}                                             // UNBUILT
    static void CompleteTutorialMoment(Enums::TutorialMoment) {}       // UNBUILT
    static inline Enums::TutorialMoment LastTutorialMoment = Enums::TutorialMoment::None;
    static inline Enums::TutorialFlow LastTutorialFlow = Enums::TutorialFlow::Finished;
    static void SetTutorialFlow(Enums::TutorialFlow) {} // UNBUILT
};
