#pragma once

#include "engine/Engine.h"

/// What the shop and the sale's own popup both show of a gem sale.
namespace GemSale {

/// A text with the sale's percentage in it. The Chinese texts are shown as they stand.
std::string Text(std::string_view key);
/// Shows the time left on the label, and hides it when the sale is over.
Sequence Countdown(Ref<Label> label);

} // namespace GemSale
