/*
 * Fills a small tab with a hero's token and figurine counts, then one coroutine opens it, waits
 * for a touch or the back key and closes it; its handle tells whether the tab is still busy.
 */
#include "heroes/details/UI_TokenInfoTab.h"

#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_TokenInfoTab);

void UI_TokenInfoTab::ShowInfo(const HeroData& data) {
    if (showing.IsRunning()) return;
    tokenSprite->SetSprite(data.TokenSprite());
    TokenCountLabels->SetText(std::to_string(UserProfile::GetTokens(data.Index)));
    FigurineSprite->SetSprite(data.FigurineSprite());
    FigurineCountLabels->SetText(
        fmt::format("[FF0000]{}[9F93B1FF]/{}", UserProfile::GetFigurines(data.Index), data.TokenCost()));
    // A back press during the closing animation leaves this set, and the next tab would close by
    // itself.
    backPressed = false;
    showing = Run(ShowUntilTouched());
}

bool UI_TokenInfoTab::CloseByBackKey() {
    if (!showing.IsRunning()) return false;
    backPressed = true;
    return true;
}

Sequence UI_TokenInfoTab::ShowUntilTouched() {
    Fade(Fader, 0, 1, 0.2f).Ease(Ease::OutQuint);
    co_await PunchScale(Fader, 0.3f, 0.2f, 5, 0.5f);
    co_await Until([this] { return Input::IsHeld() || backPressed; });
    FadeTo(Fader, 0, 0.1f).Ease(Ease::OutQuint);
    co_await PunchScale(Fader, 0.3f, 0.2f, 5, 0.5f);
}
