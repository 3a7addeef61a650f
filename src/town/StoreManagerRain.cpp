/*
 * Switches the town's rain on and off to suit the stall in view, the lobby and popups. The
 * handlers end in ToggleRain, which drives both emitters together and ignores a repeated state.
 * IsRaining says whether the visit is a rainy one, _rainStatus whether rain is falling now, and
 * ResumeRaining that a popup holds it back.
 */
#include "app/StateManager.h"
#include "data/Tuning.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/UI_Store.h"
#include "tutorial/TutorialManager.h"

using Enums::ScreenState;

namespace {

constexpr int kLastDryLevel = 4;
/// Two screen widths, and how wide the rain is on each.
constexpr Vec2 lerpXRes{640, 768};
constexpr Vec2 lerpXBox{1, 1.35f};

bool IsNightInView() {
    const Ref<UI_Store> store = StoreManager::SelectedStore();
    return store && store->Data->IsNight();
}

} // namespace

bool StoreManager::DrawRain() {
    return UserProfile::XPLevel() > kLastDryLevel && Random::Value() < Tuning::RainOdds &&
           !TutorialManager::IsTutorialOn() && !UserProfile::IsDailyRewardReady() &&
           !UserProfile::IsHourlyRewardReady();
}

void StoreManager::ToggleRain(bool state) {
    if (_rainStatus == state || !RainAllowed) return;
    _rainStatus = state;
    for (const Ref<ParticleEmitter>& emitter : {rainParticles, rainDropParticles})
        state ? emitter->Play() : emitter->Stop();
    UpdateRainDropPosition();
}

void StoreManager::UpdateRainDropPosition() {
    // The splashes take the x of the selected stall and keep their own height.
    if (!_rainStatus) return;
    const float x = SelectedStore()->GetNode().WorldPosition().x;
    rainDropParticles->SetWorldPosition({x, rainDropParticles->WorldPosition().y});
}

void StoreManager::OnMainLobby(bool on) {
    if (ResumeRaining) {
        if (on) ToggleRain(IsNightInView());
        return;
    }
    if (!IsRaining) return;
    if (!on) return ToggleRain(false);

    if (!IsNightInView() || animating) return;
    if (StateManager::PreviousState == ScreenState::Heroes)
        Run(ToggleOnRainDelayed());
    else
        ToggleRain(true);
}

Sequence StoreManager::ToggleOnRainDelayed() {
    // The screen is checked again after the wait, as the player may have left the lobby meanwhile.
    co_await Seconds(0.4f);
    if (StateManager::ScreenState == ScreenState::MainLobby) ToggleRain(true);
}

void StoreManager::CheckForRain(bool on) {
    if (IsRaining && (on || StateManager::ScreenState == ScreenState::MainLobby)) CeaseRainingMomentarily(on);
}

void StoreManager::CeaseRainingMomentarily(bool on) {
    // Only a change of the flag acts, so a second popup opening over the first does nothing.
    if (std::exchange(ResumeRaining, on) != on) ToggleRain(!on && IsNightInView());
}

void StoreManager::SetupRainParticles() {
    // A width of 640 gives t = 0 and factor 1, 704 gives 0.5 and 1.175, and 896 gives 2 and 1.7,
    // since nothing clamps it. The factor multiplies the present width, so a second call would
    // widen the rain again.
    const float t = (Screen::Width() - lerpXRes.x) / (lerpXRes.y - lerpXRes.x);
    for (const Ref<ParticleEmitter>& emitter : {rainParticles, rainDropParticles})
        emitter->SetWidth(emitter->Width() * LerpUnclamped(lerpXBox.x, lerpXBox.y, t));
}

Sequence StoreManager::AnimateDropParallax() {
    animating = true;
    co_await Seconds(StateManager::Firstsy ? 1 : 0.2f);
    ToggleRain(true);

    const Ref<Node> ground = rainDropParticles->Parent();
    // Ends once twice the mover's height rounds to 0. Until then `animating` keeps OnMainLobby
    // from starting rain.
    while (const int offset = RoundToInt(2 * SelectedStore()->storeWidget->moverNode->position.y)) {
        ground->position = {0, offset};
        co_await NextFrame();
    }
    ground->position = {};
    animating = false;
}
