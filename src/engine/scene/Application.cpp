#include "engine/scene/Application.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Http.h"
#include "engine/services/Native.h"
#include "engine/services/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"
#include "engine/ui/PaintOrder.h"
#include "engine/ui/ParticleEmitter.h"

#include <csignal>

namespace engine {
namespace {

/// Counted by the handler alone; the game answers each in turn.
volatile std::sig_atomic_t quitSignals = 0;
std::sig_atomic_t answeredSignals = 0;

} // namespace

void Application::CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { quitSignals = quitSignals + 1; };
    // A read or a wait that the signal breaks into goes on; the quit comes at the next step.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

void Application::AnswerSignals() {
    while (answeredSignals != quitSignals) {
        ++answeredSignals;
        Quit();
    }
}

void Application::Step() {
    AnswerSignals();
    Time::Step();
    Clock::Advance(1.0 / Time::kFramesPerSecond);

    Native::DeliverMessages();
    Http::Poll();

    Scenes::StartNewComponents();
    Input::Step();
    Scenes::Update();

    Scenes::StartNewComponents();
    Scheduler::Step();
    // Again, so that nothing is ever drawn before it has started.
    Scenes::StartNewComponents();

    Tweens::Step();
    Scenes::LateUpdate();
    ParticleEmitter::StepAll();
    Audio::Step(Time::Delta);

    Scenes::EndFrame();
    const bool stored = Preferences::Commit();
    if (quitDelay > 0 && (stored || --quitDelay == 0)) quitRequested = true;
}

void Application::Quit() {
    // What the components store as the game ends is part of what the quit waits to store.
    if (!quitNotified) {
        quitNotified = true;
        Scenes::NotifyQuit();
    }
    if (quitDelay > 0 || Preferences::Commit(true)) {
        quitRequested = true;
    } else {
        quitDelay = static_cast<int>(Time::FramesIn(kUnsavedQuitSeconds));
    }
}

void Application::Draw(DrawList& list) {
    PaintOrder::Paint(Scenes::Root(), list);
}

void Application::SetPaused(bool paused) {
    paused ? Audio::Suspend() : Audio::Resume();
    Scenes::NotifyPause(paused);
    Preferences::Commit();
}

void Application::Shutdown() {
    if (!std::exchange(quitNotified, false)) Scenes::NotifyQuit();
    Scenes::RemoveEverything();
    Http::CancelAll();
    Input::Reset();
    Preferences::Commit();
    quitRequested = false;
    quitDelay = 0;
}

} // namespace engine
