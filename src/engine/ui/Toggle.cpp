/*
 * Swaps the two looks before raising `changed`, and does nothing when the value stays the same.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Layout.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value) return;
    Show();
    changed.Raise(on);
}

void Toggle::Show() {
    onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

} // namespace engine
