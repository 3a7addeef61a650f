/*
 * Steps a sprite through a list of frames by counting updates in whole numbers. `SetPrefix` fills
 * the list, `Update` moves `index`, and `Show` hands the frame to the sprite; all keep `index`
 * within the list, or at 0 when it is empty.
 */
#include "engine/ui/SpriteAnimation.h"

#include "engine/core/Clock.h"
#include "engine/render/Atlases.h"
#include "engine/scene/Layout.h"
#include "engine/services/ContentNames.h"

namespace engine {

REGISTER_COMPONENT(SpriteAnimation);

SpriteAnimation::SpriteAnimation() {
    if (!prefix.empty()) ContentNames::Frames(prefix, SettingPlace("prefix"), sprite->Atlas());
}

void SpriteAnimation::Wake() {
    // Frames are already there if `SetPrefix` found some before waking.
    if (!frames.empty()) return;
    SetPrefix(prefix);
    if (IsEnabled()) Show();
}

void SpriteAnimation::SetPrefix(std::string value) {
    prefix = std::move(value);
    frames.clear();
    if (!prefix.empty()) frames = Atlases::WithPrefix(prefix, sprite->Atlas());
    if (index >= FrameCount()) index = 0;
}

void SpriteAnimation::RestartAt(int frame) {
    // Wraps round, so 7 of 5 frames gives 2; `frame` must not be negative.
    index = frames.empty() ? 0 : frame % FrameCount();
    elapsed = 0;
    playing = true;
    Show();
}

void SpriteAnimation::Restart(std::string newPrefix, int newFramesPerSecond, bool looping) {
    SetPrefix(std::move(newPrefix));
    framesPerSecond = newFramesPerSecond;
    loop = looping;
    Restart();
}

void SpriteAnimation::Update() {
    if (frames.empty() && !loop) playing = false;
    if (!playing || frames.empty()) return;

    elapsed += framesPerSecond;
    if (elapsed < Time::kFramesPerSecond) return;
    // Carrying the remainder keeps uneven rates exact: at 45 per second against 60, `elapsed` goes
    // 45, 90 (step, 30 left), 75 (step, 15 left), 60 (step).
    index += elapsed / Time::kFramesPerSecond;
    elapsed %= Time::kFramesPerSecond;

    playing = loop || index < FrameCount();
    index = playing ? index % FrameCount() : FrameCount() - 1;
    Show();
}

void SpriteAnimation::Show() {
    if (frames.empty()) return;
    sprite->SetFrame(*frames[index]);
    if (resizes) sprite->SetSize(frames[index]->size);
}

} // namespace engine
