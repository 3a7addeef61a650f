/*
 * Checks the pixel count on waking: at the default limit, 1440 by 2960 becomes 720 by 1480, and
 * the reload then finds nothing to halve.
 */
#include "app/screen/RetinaScaler.h"

#include "engine/services/Device.h"

REGISTER_COMPONENT(RetinaScaler);

void RetinaScaler::Wake() {
    Vec2& pixels = Device::Resolution;
    if (!Device::IsPhone || pixels.x * pixels.y <= HeightWidthCombined) return;
    pixels = {std::floor(pixels.x / 2), std::floor(pixels.y / 2)};
    After(2 * Time::Delta, [] { Scenes::Load(Scenes::CurrentIndex()); });
}
