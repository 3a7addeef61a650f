#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// A number or a short word over a fighter. It must show already, and hides itself when it is done.
class DamageFXobj : public Component {
public:
    void ShowNumber(int damage, Vec2 position, Enums::TileType type, bool crit);
    void ShowWord(const std::string& text, Vec2 position, Enums::TileType type);
    void ShowMultiplier(int multiplier, Vec2 position, Enums::TileType type);

private:
    void OnDisable() override;
    void Write(std::string text, Enums::TileType type, float labelScale);
    /// Fades the glow over that share of the effect's time, then the text.
    void FadeAway(Enums::TileType type, float glowShare);
    void Hide() { SetActive(false); }

    Ref<Label> DamageFXlabels = Child<Label>("DamageFXlabels");
    Ref<Node> Glow = Child("Glow");
};
