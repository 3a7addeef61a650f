/*
 * Supplies a gem sale's text and its running countdown.
 */
#include "town/shop/GemSale.h"

#include "app/lobby/UI_MainScreen.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"

std::string GemSale::Text(std::string_view key) {
    return LanguageManager::Get(key, {Tuning::SaleAmount});
}

Sequence GemSale::Countdown(Ref<Label> label) {
    label->SetActive(true);
    Fade(label, 0, 1, 0.5f);
    // The value is negative while the sale lasts: -90 means 90 seconds left. From zero on, the
    // label is hidden.
    while (UI_MainScreen::GetEndOfPromotionInSecs() < 0) {
        label->SetText(Core::TimerFromSeconds(-UI_MainScreen::GetEndOfPromotionInSecs()));
        co_await Seconds(1);
    }
    label->SetActive(false);
}
