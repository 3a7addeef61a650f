#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// One page of the world map's carousel: a stage's island, with its title, its completion and a figure for each
/// open chapter. The map moves the parts; this class dresses them.
class MapIsland : public Component {
public:
    /// Shows the stage as it stands in the current campaign.
    void Show(Enums::StageType stage);
    /// Ends the island's tweens and puts it at that height and alpha.
    void Place(float height, float alpha);

    const Ref<Sprite> sprite = Child<Sprite>("island");
    /// Shifts sideways, so that a neighbour peeks in at the edge of the screen.
    const Ref<Node> moverX = Child("moverX");
    const Ref<Node> moverY = Child("moverY");
    const Ref<Node> enemiesFader = Child("enemiesFader");
    const Ref<Node> title = Child("title");
    const Ref<Label> percentageLabel = Child<Label>("percentageLabel");
    const float titleRestY = title->position.y;

private:
    void Wake() override;
    void ShowTitle(Enums::StageType stage);
    void DisplayEnemies(Enums::StageType stage, int count);

    Ref<Label> zoneLabel = Child<Label>("zoneLabel");
    Ref<Node> titlePlate = Child("titlePlate");
    Ref<Node> lock = Child("islandlock");
    Ref<Node> lightFader = Child("lightFader");
    Ref<Node> darkFader = Child("darkFader");
    /// Where one figure stands, then two, and so on to five.
    std::vector<Ref<Node>> positions = Children("position");
    std::vector<Ref<SpriteAnimation>> enemies{Child<SpriteAnimation>("enemy")};
};
