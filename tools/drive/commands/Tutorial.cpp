#include "tutorial/Tutorial.h"
#include "Command.h"
#include "Player.h"
#include "tutorial/TutorialManager.h"

namespace drive {
namespace {

constexpr float kGlance = 0.4f;
constexpr int kMostGlances = 600;
/// A script that leaves the screen alone for this long has handed over to the player.
constexpr int kGlancesUntilFree = 15;

/// Does what the overlay is waiting for. With nothing to aim at, a tap dismisses a line or opens a stall.
void Follow(const Tutorial& overlay) {
    if (overlay.tileCollider->collider.enabled)
        Drag(overlay.tileCollider->position, overlay.tileCollider2->position);
    else
        Tap(overlay.Clicker->collider.enabled ? overlay.Clicker->position : Vec2(0, 300));
}

/// What the overlay shows, once it has come to rest on it; empty in between.
std::string StepOnShow(const Tutorial& overlay) {
    const Ref<Label> line = overlay.GetNode().Child<Label>("fairyLabel");
    if (overlay.tileCollider->collider.enabled) return fmt::format("swipe {}", overlay.tileCollider->position.x);
    if (overlay.Clicker->collider.enabled) return fmt::format("tap {}", overlay.Clicker->position.y) + line->Text();
    return line->EffectiveAlpha() == 1 && !line->shownLetters ? line->Text() : "";
}

void PlayTutorial(const Arguments& arguments) {
    RunUntil([] { return static_cast<bool>(Tutorial::Instance); }, [] { return "no tutorial has started"; });
    std::string lastStep;
    for (int glances = 0, free = 0, shots = 0; Tutorial::Instance && free < kGlancesUntilFree; ++glances) {
        if (glances == kMostGlances) throw Failure("the tutorial does not end");
        const std::string step = StepOnShow(*Tutorial::Instance);
        if (!arguments.empty() && !step.empty() && std::exchange(lastStep, step) != step)
            SaveShot(fmt::format("{}-{:02}.png", arguments[0], ++shots));

        free = Tutorial::Instance->clickBlocker->collider.enabled ? 0 : free + 1;
        if (free == 0) Follow(*Tutorial::Instance);
        RunSeconds(kGlance);
    }
}

const CommandSet commands{
    {"tutorial [SHOTS]", Runs::InGame, PlayTutorial,
     "follow the fairy until her script ends or leaves the player to play on; with a name, picture each step"},
};

} // namespace
} // namespace drive
