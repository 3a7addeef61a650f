#pragma once

#include "data/records/ItemCounts.h"
#include "engine/ui/ScrollView.h"
#include "map/UI_EnemyWidget.h"

/// What waits in a level or on an arena floor: a centred row of enemy families, or the boss alone.
class EnemyRow : public Component {
public:
    /// The highest type comes first.
    void ShowFamilies(const EnemyCounts& counts);
    void ShowBoss(Enums::EnemyType boss);
    /// Turns every family into its bubble.
    void ShowBubbles(bool taken);

private:
    void Wake() override;

    Ref<UI_EnemyWidget> enemyModel = Child<UI_EnemyWidget>("enemyModel");
    Ref<UI_EnemyWidget> enemyBoss = Child<UI_EnemyWidget>("enemyBoss");
    Ref<ScrollView> scroll = Child<ScrollView>("scroll");
    Ref<Node> scrollSlider = Child("scrollSlider");
    std::vector<Ref<UI_EnemyWidget>> enemyWigPool;
};
