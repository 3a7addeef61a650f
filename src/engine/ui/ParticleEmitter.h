#pragma once

#include "engine/ui/Widget.h"

namespace engine {

struct SpriteFrame;

/// Sparks, confetti, rain. Particles are born anywhere in the node's box, in its colour of that moment, and then fly
/// on their own: moving or tinting the node affects only later ones. Each pair below is a range to draw from.
class ParticleEmitter : public Widget {
public:
    /// A burst.
    void Emit(int count);
    /// The steady flow of `rate`.
    void Play() { playing = true; }
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    /// Removes the particles in flight.
    void Clear() { particles.clear(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Particles a second.
    float rate = 0;
    Vec2 lifetime{0.6f, 1};
    Vec2 speed{100, 300};
    /// Degrees anticlockwise from the right.
    Vec2 direction{0, 360};
    /// Degrees a second; with none, particles stay at `tilt`.
    Vec2 spin;
    float tilt = 0;
    /// Times the picture's native size.
    Vec2 startScale{1, 1};
    /// The share of that left at the end.
    float endScale = 1;
    /// The share of its life over which a particle fades out.
    float fadeOut = 0.3f;
    Vec2 gravity;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// If there are any, each particle is tinted with one.
    std::vector<Color> palette;
    /// Makes the particles in flight move with the node after all.
    bool attached = false;

    void Configure(const Attributes& attributes) override;
    void Draw(DrawList& list, const Affine& toScreen, Color tint) const override;

    /// Moves the particles of every emitter that shows.
    static void StepAll();

    ParticleEmitter();
    ParticleEmitter(const ParticleEmitter&) = default;

private:
    struct Particle {
        const SpriteFrame* frame;
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float scale;
        Color color;
        float lifetime;
        float age = 0;
    };

    std::unique_ptr<Node> CopySelf() const override;
    void Step();

    std::vector<const SpriteFrame*> frames;
    std::vector<Particle> particles;
    bool playing = true;
    /// The part of a particle that the flow has not yet let out.
    float owed = 0;
};

} // namespace engine
