/*
 * Supplies only the caption; everything else comes from the shared counter.
 */
#pragma once

#include "fx/results/ResultsCounter.h"

/// The player's gems.
class UI_ResultsGems_Widget : public ResultsCounter {
    std::string Caption(bool isShort) const override;
};
