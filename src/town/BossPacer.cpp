/*
 * Dresses a boss and two guards for a chapter and keeps the boss walking from side to side. Moving
 * the pacer to a stall and initialising it are separate calls, and the walk, once running, carries
 * on through later initialisations.
 */
#include "town/BossPacer.h"

#include "data/ColorList.h"
#include "data/tables/EnemyDB.h"

REGISTER_COMPONENT(BossPacer);

namespace {

void Stand(SpriteAnimation& figure, Enums::EnemyType type) {
    figure.SetPrefix(EnemyDB::GetEnemyData(type)->IdleFrames());
    figure.Restart();
    figure.sprite->color = ColorList::OffNightColorLocked;
}

} // namespace

void BossPacer::MoveOnto(Ref<Node> path) {
    GetNode().SetParent(path);
    GetNode().position = {};
    GetNode().SetScale(1);
}

void BossPacer::InitBossPacer(int index) {
    // An index past the end shows the last boss. The list must not be empty, or the upper bound
    // would fall below the lower.
    index = std::clamp(index, 0, static_cast<int>(EnemyDB::BossList.size()) - 1);
    SetActive(true);
    Stand(*bossAnim, EnemyDB::BossList[index]);
    bossShadow->SetWidth(bossSprite->Width());
    CreateGuards(index);
    // A second walk would pull the same sprite two ways.
    if (!pacing.IsRunning()) pacing = Run(StartPacing());
}

void BossPacer::CreateGuards(int index) {
    if (!guard2) guard2 = guard->Clone().As<Sprite>();
    // Mirrored about x = 0: a guard at -40 puts the other at 40, facing the opposite way.
    guard2->position = {-guard->position.x, guard->position.y};
    guard2->scale = {-1, 1};

    // Types run in threes, so chapter 2 gives 2 * 3 + 2 = 8.
    const auto thirdGrade = static_cast<Enums::EnemyType>(index * 3 + 2);
    for (const Ref<Sprite>& each : {guard, guard2}) Stand(*each->Require<SpriteAnimation>(), thirdGrade);
}

Sequence BossPacer::StartPacing() {
    for (bool left = true;; left = !left) {
        // The target is the present x with its sign turned, so a boss starting at -50 walks to 50
        // and then back. He must not start at 0.
        co_await MoveX(bossSprite, -bossSprite->position.x, pacingDuration).Ease(Ease::Linear);
        co_await Seconds(pacingPause);
        bossSprite->flip = left ? Sprite::Flip::Horizontal : Sprite::Flip::None;
    }
}

std::vector<Ref<Sprite>> BossPacer::GetStallEnemies() const {
    if (!IsActiveInTree()) return {};
    return {bossSprite, guard, guard2};
}
