#pragma once

#include "engine/Engine.h"

/// What the shop and the sale's own popup both show of a gem sale.
namespace GemSale {

/// The text under `key` with the sale's percentage as its _X_.
std::string Text(std::string_view key);
/// Shows the time left on the label, and hides it when the sale is over.
Sequence Countdown(Ref<Label> label);

} // namespace GemSale
