/*
 * Keeps a list of live emitters and moves, retires, births and draws their particles. Constructing
 * or cloning an emitter puts it on the list, and `StepAll` drops the dead entries before stepping
 * the rest. Each step ages the particles first and then lets out the steady flow through `Emit`,
 * which bursts use too. Particles live in screen space, or in the node's space when attached, and
 * `Emit` and `Draw` must agree on which.
 */
#include "engine/ui/ParticleEmitter.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Atlases.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layout.h"
#include "engine/services/ContentNames.h"

namespace engine {
namespace {

constexpr int kMaxParticles = 1000;

std::vector<Ref<ParticleEmitter>> emitters;
/// Its own chance, so that decoration never changes what the game rolls.
RandomStream chance;

float Between(Vec2 range) {
    return chance.Range(range.x, range.y);
}

// Needs at least one choice, so callers check for an empty list first.
template <class T>
T OneOf(const std::vector<T>& choices) {
    return choices[chance.Range(0, static_cast<int>(choices.size()))];
}

} // namespace

REGISTER_ELEMENT("particles", ParticleEmitter);

ParticleEmitter::ParticleEmitter() {
    emitters.emplace_back(this);
}

// The copy constructor does not add to the list, so the clone is added here. It keeps the settings
// but none of the particles in flight.
std::unique_ptr<Node> ParticleEmitter::CopySelf() const {
    auto copy = std::make_unique<ParticleEmitter>(*this);
    copy->Clear();
    emitters.emplace_back(copy.get());
    return copy;
}

void ParticleEmitter::Configure(const Attributes& attributes) {
    Node::Configure(attributes);
    for (const std::string& image : attributes.Get<std::vector<std::string>>("image")) {
        ContentNames::Picture(image, attributes.Place("image"));
        frames.push_back(Atlases::Find(image));
        // While layouts are being verified a missing sprite is let through, and its null entry
        // still counts as an image for the check below.
        if (!frames.back() && !Layout::IsVerifying()) attributes.Fail("missing sprite \"" + image + "\"");
    }
    if (frames.empty()) attributes.Fail("particles need an image");

    attributes.Read("playing", playing);
    attributes.Read("rate", rate);
    attributes.Read("lifetime", lifetime);
    attributes.Read("speed", speed);
    attributes.Read("direction", direction);
    attributes.Read("spin", spin);
    attributes.Read("tilt", tilt);
    attributes.Read("startScale", startScale);
    attributes.Read("endScale", endScale);
    attributes.Read("fadeOut", fadeOut);
    attributes.Read("gravity", gravity);
    attributes.Read("drag", drag);
    attributes.Read("palette", palette);
    attributes.Read("attached", attached);
}

void ParticleEmitter::Emit(int count) {
    // Unattached particles are placed on the screen once, at birth, which is why later moves of
    // the node leave them alone.
    const Affine space = attached ? Affine{} : ToScreen();
    const Rect box = Box();
    // With 980 in flight, a burst of 50 yields 20. When full, the count is zero and nothing is
    // born.
    for (count = std::min(count, kMaxParticles - ParticleCount()); count > 0 && !frames.empty(); --count) {
        const Vec2 place{chance.Range(box.min.x, box.max.x), chance.Range(box.min.y, box.max.y)};
        // The x axis of a pure rotation is the unit vector in that direction. The node's alpha is
        // left out of the colour, because `Draw` applies the current one.
        particles.push_back({.frame = OneOf(frames),
                             .position = space.Apply(place),
                             .velocity = Affine::From({}, Between(direction), {1, 1}).xAxis * Between(speed),
                             .rotation = spin == Vec2{} ? tilt : chance.Range(0.0f, 360.0f),
                             .spin = Between(spin),
                             .scale = Between(startScale),
                             .color = color.WithAlpha(1) * (palette.empty() ? Color::White : OneOf(palette)),
                             .lifetime = Between(lifetime)});
    }
}

void ParticleEmitter::StepAll() {
    std::erase_if(emitters, [](const Ref<ParticleEmitter>& emitter) { return !emitter; });
    for (const Ref<ParticleEmitter>& emitter : emitters) emitter->Step();
}

void ParticleEmitter::Step() {
    // A hidden emitter loses its particles, so it comes back empty.
    if (!IsActiveInTree()) return Clear();

    for (Particle& particle : particles) {
        particle.age += Time::Delta;
        // Drag sets a final speed: gravity of -300 with a drag of 2 settles at -150.
        particle.velocity += (gravity - particle.velocity * drag) * Time::Delta;
        particle.position += particle.velocity * Time::Delta;
        particle.rotation += particle.spin * Time::Delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (playing) owed += rate * Time::Delta;
    // At 90 a second and 60 frames a second, 1.5 are owed: one is born and 0.5 stays, then the
    // next frame lets out two. Any that the cap refuses are not owed again.
    if (owed >= 1) Emit(TruncateToInt(std::exchange(owed, std::fmod(owed, 1.0f))));
}

void ParticleEmitter::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    for (const Particle& particle : particles) {
        const SpriteFrame& frame = *particle.frame;
        const float life = particle.age / particle.lifetime;
        const float grown = particle.scale * Lerp(1.0f, endScale, life);
        // With `fadeOut` at 0.3, a particle 85% through its life is at half strength.
        const float fade = fadeOut > 0 ? Clamp01((1 - life) / fadeOut) : 1;
        const Color shade = particle.color.WithAlpha(particle.color.a * tint.a * fade);

        const Affine own = Affine::From(particle.position, particle.rotation, {grown, grown});
        const Affine space = attached ? toScreen * own : own;
        const auto corner = [&](Vec2 fraction) {
            // The bounds are the drawn part within the picture's full size, and the full size is
            // what gets centred. In a picture 64 wide, bounds from 10 to 50 run from -22 to 18.
            const Vec2 point = frame.bounds.min + frame.bounds.Size() * fraction - frame.size / 2;
            return Vertex{space.Apply(point), frame.uv.min + frame.uv.Size() * fraction, shade};
        };
        list.AddQuad(frame.texture, frame.additive ? Blend::Additive : Blend::Normal,
                     {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    }
}

} // namespace engine
