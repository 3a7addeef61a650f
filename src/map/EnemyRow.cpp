/*
 * Shows a level's enemies with a fixed pool of widgets that `Wake` copies from one model, so it
 * must run before a row is shown. Each showing first hides the previous one. `ShowBubbles` then
 * acts on the pooled widgets that are active.
 */
#include "map/EnemyRow.h"

#include "data/Core.h"

REGISTER_COMPONENT(EnemyRow);

namespace {

/// No level has more families than this.
constexpr int kPoolSize = 5;
constexpr int kFamiliesInView = 4;

} // namespace

void EnemyRow::Wake() {
    enemyModel->SetActive(false);
    enemyWigPool = Core::Duplicate(enemyModel, kPoolSize, true);
}

void EnemyRow::ShowFamilies(const EnemyCounts& counts) {
    std::vector<EnemyCounts::Entry> families(counts.begin(), counts.end());
    std::ranges::sort(families, std::greater{});
    const int shown = std::min(static_cast<int>(families.size()), kPoolSize);

    enemyBoss->SetActive(false);
    for (int i = 0; i < kPoolSize; ++i) {
        enemyWigPool[i]->SetActive(false);
        if (i < shown) enemyWigPool[i]->ShowEnemy(families[i].first, families[i].second, i);
    }
    // Moves the row back by half its span: four families give 1.5 * 86, so -129, and one gives 0.
    scrollSlider->position.x = -TruncateToInt((shown - 1) * 0.5f * UI_EnemyWidget::EnemyGap);
    scroll->SetOffset(0);
    scroll->scrollable = shown > kFamiliesInView;
}

void EnemyRow::ShowBoss(Enums::EnemyType boss) {
    // The empty list hides the families and the boss too, so the boss has to be shown after it.
    ShowFamilies({});
    enemyBoss->ShowEnemyBoss(boss);
}

void EnemyRow::ShowBubbles(bool taken) {
    for (const Ref<UI_EnemyWidget>& widget : enemyWigPool)
        if (widget->IsActiveInTree()) widget->ShowBubbles(true, taken);
}
