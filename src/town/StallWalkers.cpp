/*
 * Keeps a fixed pool of sprites crossing the street, with an inactive sprite counting as free.
 * Showing the street sends out a first group, partly spread along the way, and each walker that
 * reaches the far side goes back to the pool and calls for successors. Who walks is decided at the
 * moment of setting off, from the stall's lock and whether its enemies were driven off.
 * CreatePeasants has to run first, as it fills the pool and sets the stall.
 */
#include "town/StallWalkers.h"

#include "data/ColorList.h"
#include "data/Tuning.h"
#include "data/tables/EnemyDB.h"
#include "town/StoreManager.h"

REGISTER_COMPONENT(StallWalkers);

namespace {

struct Animal {
    /// It comes for a draw below this.
    float below;
    const char* prefix;
    // Needs "walking" in the prefix, or there is nothing to swap for the pecking frames.
    bool pecks;
};

constexpr Animal kAnimals[] = {
    {0.12f, "sheep_", false},
    {0.24f, "blacksheep_", false},
    {0.36f, "pig_", false},
    {0.48f, "goat", false},
    {0.6f, "dog_walking_", true},
    {0.73f, "cat_walking", true},
    {0.85f, "chicken_01_walking_", true},
    {INFINITY, "chicken_02_walking_", true},
};

/// A walker that stops swaps this for "pecking" in its prefix.
constexpr std::string_view kWalking = "walking";
constexpr int kFramesPerSecond = 5;
constexpr int kPeckSeconds = 5;
/// Enemies are drawn for the battle, and would dwarf the street.
constexpr float kEnemyScale = 0.68f;

} // namespace

void StallWalkers::CreatePeasants(StorePtr stall) {
    data = std::move(stall);
    for (int i = 0; i < Tuning::PeasantsMax; ++i)
        animalPeasants.push_back((i == 0 ? peasantTemplate : peasantTemplate->Clone())->Require<SpriteAnimation>());
}

void StallWalkers::ShowAnimals(bool state) {
    if (std::exchange(animalIsShowing, state) == state) return;

    if (!state) {
        // Walkers still waiting out their delay are stopped here as well, so none appears on a
        // hidden street.
        StopAllSequences();
        for (const Walker& walker : animalPeasants) {
            Tweens::Kill(walker);
            walker->SetActive(false);
        }
        return;
    }

    const int count = data->IsLocked() ? 5 : StoreManager::IsRaining ? 3 : Random::Range(3, 5);
    float delay = 0;
    for (int k = 0; k < count; ++k) {
        // The first ones start at once and the rest are strung out. With a count of 5, walkers 0
        // to 2 have no delay, walker 3 waits up to 30 seconds and walker 4 up to 40 more.
        if (k > count / 2) delay += Random::Value() * k * 10;
        // Those without a delay start part of the way across, so the street does not open empty.
        Spawn(delay, delay == 0);
    }
}

std::vector<std::string> StallWalkers::AnimalAnimations() {
    std::vector<std::string> animations;
    for (const Animal& animal : kAnimals) {
        animations.emplace_back(animal.prefix);
        if (animal.pecks) animations.push_back(ReplaceAll(animal.prefix, kWalking, "pecking"));
    }
    return animations;
}

std::vector<Ref<Sprite>> StallWalkers::OnStreet() const {
    std::vector<Ref<Sprite>> seen;
    // A walker waiting to set off is active but fully transparent, so the alpha is tested too.
    for (const Walker& walker : animalPeasants)
        if (walker->IsActiveInTree() && walker->sprite->Alpha() > 0) seen.push_back(walker->sprite);
    return seen;
}

void StallWalkers::Spawn(float delay, bool prewarm) {
    const auto free = std::ranges::find_if(animalPeasants, [](const Walker& each) { return !each->IsActiveInTree(); });
    // With the whole pool out, or by day, the request is dropped and not kept for later.
    if (free != animalPeasants.end() && !data->IsDay()) Run(SpawnAnimalsCoroutine(*free, delay, prewarm));
}

Sequence StallWalkers::SpawnAnimalsCoroutine(Walker walker, float delay, bool prewarm) {
    // Activated before the delay, which reserves the sprite: Spawn would otherwise hand it out
    // again.
    walker->SetActive(true);
    walker->sprite->SetAlpha(0);
    co_await Seconds(delay);

    const bool pecks = Dress(walker);
    co_await Cross(walker, pecks, prewarm);
    Tweens::Kill(walker);
    // Freed before SendMore counts, so this walker is not taken for one still out and can be used
    // again at once.
    walker->SetActive(false);
    SendMore();
}

bool StallWalkers::Dress(const Walker& walker) const {
    const float draw = Random::Value();
    // Checked for each walker as it sets off, so once the enemies are driven off the next to come
    // are animals, even at a locked stall.
    if (data->IsLocked() && !zapped) {
        const auto grade = static_cast<Enums::EnemyType>(ToInt(data->Type) + Random::Range(0, 3));
        walker->Restart(EnemyDB::GetEnemyData(grade)->IdleFrames(), kFramesPerSecond, true);
        walker->sprite->color = ColorList::OffNightColorLocked;
        walker->sprite->SetScale(kEnemyScale);
        return false;
    }
    // A draw of 0.3 passes over both sheep and stops at the pig. The last row's infinite limit
    // makes sure that something is found.
    const Animal& animal = *std::ranges::find_if(kAnimals, [&](const Animal& each) { return draw < each.below; });
    walker->Restart(animal.prefix, kFramesPerSecond, true);
    walker->sprite->color = ColorList::OffNightColor;
    walker->sprite->SetScale(1);
    return animal.pecks;
}

Sequence StallWalkers::Cross(Walker walker, bool pecks, bool prewarm) {
    int seconds = peasantspeed + Random::Range(-peasantspeedIncremental, peasantspeedIncremental);
    const int lane = Random::Range(0, 11);
    const bool fromRight = Random::Value() >= 0.5f;
    // With a screen of 400 and a gap of 40, the walk runs between -110 and 110.
    const float goal = (Screen::Width() + StoreManager::DividerGap) / 4 * (fromRight ? -1 : 1);
    float start = -goal;
    if (prewarm) {
        const float shareLeft = Random::Range(0.3f, 0.7f);
        // Time and distance shrink by the same share, which keeps the usual pace: with half left,
        // 40 seconds become 20 and the walk starts at 0 instead of -110.
        seconds = TruncateToInt(shareLeft * seconds);
        start = Lerp(goal, start, shareLeft);
    }

    const Ref<Sprite> figure = walker->sprite;
    // Lane 0 gets depth 42 and y = -10, lane 10 depth 32 and y = 10, so the lane settles how two
    // walkers overlap.
    figure->depth = 42 - lane;
    figure->flip = fromRight ? Sprite::Flip::None : Sprite::Flip::Horizontal;
    // Multiplying before dividing matters in whole numbers: lane 2 gives 20 * -3 / 10 = -6, while
    // -3 / 10 alone would be 0.
    figure->position = {start, roadHeight * (lane - 5) / 10};
    const Tween walk = MoveX(figure, goal, seconds).Ease(Ease::Linear).Snap();

    if (pecks) {
        co_await Seconds(Random::Range(kPeckSeconds, seconds - kPeckSeconds));
        const std::string walking = walker->Prefix();
        // The walk is paused and not replaced, so it resumes from the same spot and the stop adds
        // its five seconds to the crossing.
        walk.Pause();
        walker->SetPrefix(ReplaceAll(walking, kWalking, "pecking"));
        co_await Seconds(kPeckSeconds);
        walker->SetPrefix(walking);
        walk.Play();
    }
    co_await walk;
}

void StallWalkers::SendMore() {
    const auto out = [this] {
        return std::ranges::count_if(animalPeasants, [](const Walker& each) { return each->IsActiveInTree(); });
    };
    // Keeps the street from emptying: when the last walker leaves, one follows at once and another
    // within two seconds. Whatever the count, there is an even chance of one more after 5 to 15
    // seconds.
    if (out() == 0) Spawn(0);
    if (out() <= 1) Spawn(Random::Range(0.0f, 2.0f));
    if (Random::Value() < 0.5f) Spawn(Random::Range(5, 15));
}
