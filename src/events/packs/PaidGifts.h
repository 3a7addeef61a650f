#pragma once

#include "data/Enums.h"

/// The gift events' real-money products: the new-user packs, the stage passes and the daily pack. `index` is the
/// product's place among its `kind`, which is its id less 1.
namespace PaidGifts {

/// Stages beyond the list of pass prices cost the last one.
int Price(Enums::BundleTypes kind, int index);

/// Whether the profile can take in full what `Deliver` grants, before the product is asked for: a pass's whole paid
/// track, a pack's items. One that it cannot is not sold, since the store would take the money for less.
bool CanDeliver(Enums::BundleTypes kind, int index);

/// Adds the price to the total paid and records the purchase. A pass unlocks its paid rewards; a pack's items are
/// granted, and the reward popup opens to show them.
void Deliver(Enums::BundleTypes kind, int index);

} // namespace PaidGifts
