/*
 * Turns a render queue into a widget depth, so 3020 becomes 20; nodes without a widget are left
 * alone.
 */
#include "fx/ParticleSortLayerScript.h"

REGISTER_COMPONENT(ParticleSortLayerScript);

void ParticleSortLayerScript::Start() {
    constexpr int kSpriteQueue = 3000, kUsualQueue = 3020;
    const int renderQueue = _renderQueue != 0 ? _renderQueue : kUsualQueue;
    if (GetNode().AsWidget()) GetNode().depth = renderQueue - kSpriteQueue;
}
