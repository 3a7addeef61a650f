#include "tutorial/Tutorial.h"
#include "Command.h"
#include "Driver.h"
#include "Player.h"
#include "app/StateManager.h"
#include "campaign/Errand.h"
#include "campaign/Errands.h"
#include "data/LanguageManager.h"
#include "engine/services/Localization.h"
#include "fx/results/UI_ResultsPopup.h"
#include "profile/UserProfile.h"
#include "tutorial/TutorialManager.h"

namespace drive {
namespace {

constexpr float kGlance = 0.4f;
constexpr int kMostLines = 20;
constexpr int kSmallestLetters = 24;
constexpr int kMostGlances = 600;
/// A script that leaves the screen alone for this long has handed over to the player.
constexpr int kGlancesUntilFree = 15;

/// The flow ends after the third level; a player who has won so many without ending it is lost.
constexpr int kMostLevelsInTheFlow = 4;
constexpr std::string_view kFlowEnded = "The newcomer has finished the flow";

/// Counts the different things that a new player gets to see, and interrupts the play at one of them.
struct StepLimit {
    struct Reached {};

    /// Zero sets no limit.
    static inline int left = 0;
    static inline std::string last;

    static void See(const std::string& step) {
        if (left > 0 && !step.empty() && std::exchange(last, step) != step && --left == 0) throw Reached{};
    }
};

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

/// Puts each of her lines, in each language, into the bubble on show.
void ExpectLinesFit(const Arguments&) {
    if (!Tutorial::Instance) throw Failure("no tutorial has started");
    const Ref<Label> line = Tutorial::Instance->GetNode().Child<Label>("fairyLabel");
    const Call check = Call::Match({"expect", "labels", "fit", "Tutorial/fader/fairyMover/speechBubble"});
    // The bubble grows with the line, so the label fits it whatever its length: the text must lie on the bubble too.
    const Ref<Node> art = Tutorial::Instance->GetNode().Child("bubbleArt");
    const auto inBubble = [&] {
        const Rect bubble = art->ToScreen().Apply(art->Box());
        const Rect text = line->ToScreen().Apply(line->PrintedBox());
        return bubble.Contains(text.min) && bubble.Contains(text.max);
    };
    for (int language = 0; language <= ToInt(LanguageManager::Locations::Italian); ++language) {
        LanguageManager::SetLanguage(static_cast<LanguageManager::Locations>(language));
        for (const char* script :
             {"01", "02", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "14_2", "15", "16"})
            for (int number = 1; number <= kMostLines; ++number) {
                const std::string key = fmt::format("tutorial_{}_line{}", script, number);
                if (!Localization::Has(key)) continue;
                Tutorial::Instance->SetLine(LanguageManager::Get(key));
                check.command.run(check.arguments);
                if (!inBubble()) throw Failure("this leaves the bubble: " + line->Text());
                if (line->Printed().fontSize < kSmallestLetters) throw Failure("this is too long: " + line->Text());
            }
    }
}

/// Follows the fairy until her script ends or leaves the player to play on; or stops early, and says so, once `stop`
/// holds for what she shows.
bool FollowFairy(const std::string& shots, const std::function<bool(const std::string& step)>& stop) {
    RunUntil([] { return static_cast<bool>(Tutorial::Instance); }, [] { return "no tutorial has started"; });
    std::string lastStep;
    for (int glances = 0, free = 0, pictures = 0; Tutorial::Instance && free < kGlancesUntilFree; ++glances) {
        if (glances == kMostGlances) throw Failure("the tutorial does not end");
        const std::string step = StepOnShow(*Tutorial::Instance);
        StepLimit::See(step);
        if (!shots.empty() && !step.empty() && std::exchange(lastStep, step) != step)
            SaveShot(fmt::format("{}-{:02}.png", shots, ++pictures));
        if (!step.empty() && stop(step)) return true;

        free = Tutorial::Instance->clickBlocker->collider.enabled ? 0 : free + 1;
        if (free == 0) Follow(*Tutorial::Instance);
        RunSeconds(kGlance);
    }
    return false;
}

void PlayTutorial(const Arguments& arguments) {
    FollowFairy(arguments.empty() ? "" : arguments[0], [](const std::string&) { return false; });
}

void PlayTutorialUntil(const Arguments& arguments) {
    const std::string line = LanguageManager::Get(arguments[0]);
    if (!FollowFairy("", [&line](const std::string& step) { return step.ends_with(line); }))
        throw Failure("the fairy never showed that line");
}

void PlayFlow(const Arguments& arguments) {
    StepLimit::left = arguments.empty() ? 0 : ToInteger(arguments[0]);
    Errand::onGlance = [] {
        StepLimit::See(fmt::format("{} {} {} {}", ToString(StateManager::ScreenState),
                                   ToString(UserProfile::TutorialFlow()), Tutorial::ForestLevelsWon(),
                                   static_cast<bool>(UI_ResultsPopup::Instance)));
    };
    try {
        for (GoToLobby(false); UserProfile::TutorialFlow() != Enums::TutorialFlow::Finished; GoToLobby(false)) {
            if (Tutorial::ForestLevelsWon() >= kMostLevelsInTheFlow)
                throw Failure("the flow is stuck at " + ToString(UserProfile::TutorialFlow()));
            PlayLevel({false, Enums::StageType::Forest, Tutorial::ForestLevelsWon()});
        }
        Log::Info(std::string(kFlowEnded));
    } catch (const StepLimit::Reached&) {
    }
}

void TryKills(const Arguments& arguments) {
    Driver& driver = Driver::Instance();
    for (int step = ToInteger(arguments[0]);; step += ToInteger(arguments[1])) {
        Print(fmt::format("a kill at step {}", step));
        const auto earlierLines = std::ssize(driver.LoggedLines());
        driver.RunCommand({"forget"});
        driver.Start({});
        driver.RunCommand({"newcomer", std::to_string(step)});
        driver.Kill();
        if (std::any_of(driver.LoggedLines().begin() + earlierLines, driver.LoggedLines().end(),
                        [](const std::string& line) { return line.find(kFlowEnded) != std::string::npos; }))
            return;
        driver.Start({});
        driver.RunCommand({"newcomer"});
        driver.Quit();
    }
}

const CommandSet commands{
    {"expect lines fit", Runs::InGame, ExpectLinesFit,
     "while the fairy speaks: all her lines fit the bubble, in every language"},
    {"newcomer [STEPS]", Runs::InGame, PlayFlow,
     "play as a new player until the tutorial's flow is finished, or stop after so many lines and screens"},
    {"try newcomers FIRST STRIDE", Runs::InDriver, TryKills,
     "kill a new player's game at step FIRST and each STRIDE after it; the next start must finish the flow"},
    {"tutorial [SHOTS]", Runs::InGame, PlayTutorial,
     "follow the fairy until her script ends or leaves the player to play on; with a name, picture each step"},
    {"tutorial until KEY", Runs::InGame, PlayTutorialUntil,
     "follow the fairy until she shows the line of that key, and leave it there: tutorial_07_line12"},
};

} // namespace
} // namespace drive
