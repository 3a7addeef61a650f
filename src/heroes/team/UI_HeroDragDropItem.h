#pragma once

#include "engine/ui/DragDrop.h"

/// Lets the player pick a team card up, and hands the drop to the team screen.
class UI_HeroDragDropItem : public engine::DragDropItem {
    void OnDragDropStart() override;
    void OnDragDropEnd() override;
};
