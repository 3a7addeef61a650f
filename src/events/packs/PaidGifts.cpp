#include "events/packs/PaidGifts.h"

#include "data/Tuning.h"

using Enums::BundleTypes;

int PaidGifts::Price(BundleTypes kind, int index) {
    if (kind == BundleTypes::NewUser) return Tuning::NewUserPrices().at(index);
    if (kind == BundleTypes::DailyTimePay) return Tuning::DailyTimePrices().at(index);
    const Tuning::IntList prices = Tuning::PassPayPrices();
    return prices.at(std::min<size_t>(index, prices.size() - 1));
}

void PaidGifts::Deliver(BundleTypes, int) {} // UNBUILT (pay: on its way)
