#pragma once

#include "fx/results/ResultsCounter.h"

/// The player's energy. A tap offers more.
class UI_ResultsEnergy_Widget : public ResultsCounter {
    std::string Caption(bool isShort) const override;
    void OnClick() override;
};
