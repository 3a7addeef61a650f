/*
 * Registers the component, whose work is all in its header.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/scene/Layout.h"

namespace engine {

REGISTER_COMPONENT(ProgressBar);

} // namespace engine
