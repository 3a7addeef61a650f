#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// A sprite that cycles through the items of one kind that the player can find now, each once before any repeats.
/// For figurines, the children "rare", "epic" and "legendary" show for a hero of that tier.
class UI_IconDisplay : public Component {
public:
    Enums::ItemType DropType = Setting("type", Enums::ItemType::Token);
    bool isDark = Setting("dark", false);

private:
    void OnEnable() override;
    Sequence StartDisplay();
    /// Hero indices, or drops. Empty if there is nothing to show.
    std::vector<int> FullPool() const;
    void Show(int item);

    Ref<Sprite> sprite = Own<Sprite>();
    std::vector<int> pool;
    SequenceHandle display;
};
