#include "monkey/Monkey.h"

#include "Command.h"
#include "Player.h"
#include "Sight.h"
#include "app/StateManager.h"
#include "app/lobby/IdleLobby.h"
#include "app/lobby/UI_MainScreen.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "tutorial/Tutorial.h"

namespace drive {
namespace {

constexpr size_t kTrailLength = 12;
/// The longest way back that play needs, from the first battle through the lessons after it, takes about 22,000
/// frames. Far beyond that the lobby is out of reach, and searching on would only hide it for minutes.
constexpr std::int64_t kFramesForTheLobby = 60'000;
constexpr int kFramesBetweenLooks = 20;

bool IsAskingToQuit() {
    const Ref<UI_ConfirmationPopup> prompt = UI_ConfirmationPopup::Instance;
    return prompt && prompt->ConfirmationState == UI_ConfirmationPopup::ScreenType::AndroidQuit;
}

bool IsInBattle() {
    return StateManager::ScreenState == Enums::ScreenState::Gameplay;
}

/// The lobby is idle and the player can use it: some button of the main screen takes a tap, not a curtain over it.
bool IsLobbyInReach() {
    if (!IsLobbyIdle() || !UI_MainScreen::Instance) return false;
    return std::ranges::any_of(UI_MainScreen::Instance->GetNode().GetAll<Node>(),
                               [](const Ref<Node>& node) { return node->collider.enabled && ButtonPoint(*node); });
}

} // namespace

void Monkey::Play(int inputs) {
    for (int i = 0; i < inputs; ++i) {
        Act();
        // Mostly at once, to catch screens half open; sometimes long enough for them to finish.
        Frames(chance.Value() < 0.85f ? chance.Range(1, 12) : chance.Range(12, 120));
    }
}

void Monkey::Act() {
    const int roll = chance.Range(0, 100);
    if (IsAskingToQuit() || roll < 5) {
        Note("back");
        Input::FeedKey(Input::Key::Back);
    } else if (roll < 6) {
        Note("pause");
        Application::SetPaused(true);
        Clock::Advance(chance.Range(0, 900));
        Application::SetPaused(false);
    } else if (roll < 7) {
        JumpClock();
    } else if (roll < 17) {
        DragAbout();
    } else if (roll < 25) {
        TapAt(AnyPoint());
    } else if (roll < 37) {
        const Vec2 point = AnyButton();
        TapAt(point);
        Frames(chance.Range(0, 6));
        TapAt(point);
    } else if (roll < 75 && IsInBattle() && BattlePlayer::IsBoardAtRest()) {
        PlayBattle(chance.Range(20, 200));
    } else {
        TapAt(AnyButton());
    }
}

void Monkey::FindTheLobby() {
    const std::int64_t start = Time::Frame();
    for (int tries = 0; !IsLobbyInReach(); ++tries) {
        if (const std::int64_t frames = Time::Frame() - start; frames >= kFramesForTheLobby) {
            SaveShot("stuck.png");
            const std::string where = IsLobbyIdle()
                                          ? "the lobby shows, but nothing of it takes a tap"
                                          : "the lobby cannot be reached from " + ToString(StateManager::ScreenState);
            throw Failure(fmt::format("{}, after {} frames and {} tries", where, frames, tries));
        }
        if (const Ref<Tutorial> lesson = Tutorial::Instance; lesson && lesson->tileCollider->collider.enabled) {
            Drag(lesson->tileCollider->position, lesson->tileCollider2->position);
        } else if (IsAskingToQuit() || chance.Value() < 0.3f) {
            Note("back");
            Input::FeedKey(Input::Key::Back);
        } else if (IsInBattle() && chance.Value() < 0.5f) {
            PlayBattle(120);
        } else {
            TapAt(AnyButton());
        }
        // Probing every button for a tap is dear, and a lobby found a few frames late is found all the same.
        Frames(kFramesBetweenLooks);
        if (!IsLobbyInReach()) Frames(kFramesBetweenLooks);
    }
}

void Monkey::TapAt(Vec2 point) {
    const Ref<Node> node = Input::NodeAt(point);
    Note("tap " + (node ? node->Path() : "nothing"));
    Input::FeedPress(point);
    Input::FeedRelease(point);
    Frames(2);
}

Vec2 Monkey::AnyPoint() {
    const Rect screen = Screen::Bounds();
    return {chance.Range(screen.min.x, screen.max.x), chance.Range(screen.min.y, screen.max.y)};
}

Vec2 Monkey::AnyButton() {
    std::vector<Ref<Node>> candidates = EverythingShown();
    std::erase_if(candidates, [](const Ref<Node>& node) { return !node->collider.enabled; });
    while (!candidates.empty()) {
        const auto drawn = candidates.begin() + chance.Range(0, static_cast<int>(candidates.size()));
        const Vec2 point = CentreOf(**drawn);
        if (Input::NodeAt(point) == *drawn) return point;
        candidates.erase(drawn);
    }
    return AnyPoint();
}

void Monkey::DragAbout() {
    const Vec2 from = AnyButton(), to = chance.Value() < 0.5f ? AnyButton() : AnyPoint();
    Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Input::FeedPress(from);
    for (int step = 1, steps = chance.Range(2, 12); step <= steps; ++step) {
        Frames(1);
        Input::FeedMove(Lerp(from, to, static_cast<float>(step) / steps));
    }
    Input::FeedRelease(to);
    Frames(1);
}

void Monkey::JumpClock() {
    const double seconds = std::pow(10.0, chance.Range(1.0f, 5.5f)) * (chance.Value() < 0.3f ? -1 : 1);
    Note(fmt::format("clock {:.0f}", seconds));
    Clock::Advance(seconds);
}

// Random swipes alone would hardly ever finish a battle, and so never see what comes after one.
void Monkey::PlayBattle(int frames) {
    Note("play the board");
    BattlePlayer player;
    for (; frames > 0 || player.IsTouching(); --frames) {
        player.playsByItself = frames > 0 && IsInBattle();
        player.Step();
        Frames(1);
    }
}

void Monkey::Frames(int count) {
    for (; count > 0; --count) {
        if (!GameIsRunning()) throw Failure("the game has quit");
        RunFrames(1);
        ledger.Check();
    }
}

void Monkey::Note(std::string what) {
    trail.push_back(fmt::format("frame {}, {}: {}", Time::Frame(), ToString(StateManager::ScreenState), what));
    if (trail.size() > kTrailLength) trail.pop_front();
}

std::string Monkey::Trail() const {
    std::string text;
    for (const std::string& line : trail) text += "\n    " + line;
    return text;
}

} // namespace drive
