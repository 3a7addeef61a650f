#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Shows the pictures whose names start with a prefix, in name order, on its sprite. It plays from the start.
class SpriteAnimation : public Component {
public:
    SpriteAnimation();

    const std::string& Prefix() const { return prefix; }
    /// Looks the frames up anew, in the sprite's present atlas.
    void SetPrefix(std::string value);
    int FrameCount() const { return static_cast<int>(frames.size()); }

    /// Shows the first frame and plays.
    void Restart() { RestartAt(0); }
    /// The same from a later frame, so that neighbours move out of step.
    void RestartAt(int frame);
    void Restart(std::string newPrefix, int newFramesPerSecond, bool looping);
    void Play() { playing = true; }
    void Pause() { playing = false; }
    /// A run that does not loop ends after its last frame has had its time, even if it has no frames.
    bool IsPlaying() const { return playing; }

    /// At 0 the frame stands.
    int framesPerSecond = Setting("fps", 10);
    bool loop = Setting("loop", true);
    /// Gives the sprite each frame's native size.
    bool resizes = Setting("resize", true);
    const Ref<Sprite> sprite = Own<Sprite>();

private:
    void CopySettings(const Component& original) override {
        Keep(original, &SpriteAnimation::framesPerSecond, &SpriteAnimation::loop, &SpriteAnimation::resizes,
             &SpriteAnimation::prefix);
    }
    void Wake() override;
    void Update() override;
    void Show();

    std::string prefix = Setting<std::string>("prefix");
    std::vector<const SpriteFrame*> frames;
    int index = 0;
    /// Sixtieths of the present frame's time that have passed.
    int elapsed = 0;
    bool playing = true;
};

} // namespace engine
