/*
 * Dresses a page for the light or dark mode by picking from pairs of settings, then plays the
 * flashes and punches that greet the player when the page comes to the middle.
 */
#include "town/shop/ShopPanel.h"

#include "data/LanguageManager.h"
#include "engine/services/ContentNames.h"

REGISTER_COMPONENT(ShopPanel);

ShopPanel::ShopPanel() {
    for (const std::string& key : titles) ContentNames::Text(key, SettingPlace("titles"));
    for (const std::string& name : workers) ContentNames::Frames(WorkerFrames(name), SettingPlace("workers"));
}

void ShopPanel::ShowMode(bool isDark) {
    Tweens::Complete(border);
    Tweens::Complete(title);
    // isDark serves as the index, false for 0 and true for 1, so a list with fewer than two
    // entries makes at() throw.
    border->color = borderColors.at(isDark).WithAlpha(0);
    title->SetText(LanguageManager::Get(titles.at(isDark)));
    if (worker) worker->SetPrefix(WorkerFrames(workers.at(isDark)));
}

void ShopPanel::Greet(bool isFirst, bool isDark) {
    for (const NodeArg& part : {NodeArg(this), NodeArg(border), NodeArg(title)}) Tweens::Complete(part);
    PunchScale(this, isFirst ? 0.1f : 0.05f, isFirst ? 0.3f : 0.1f, 2, 0.2f);
    Fade(border, 1, 0, 0.7f).Ease(Ease::InSine);
    PunchScale(title, 0.1f, 0.5f, 4, 0.4f);
    // Needs the Complete calls above: read in mid-flash, title->color would already be brightened.
    Flash(title, (isDark ? Color::White : title->color) * 3, 0.4f).Ease(Ease::OutQuart);
    if (!header) return;

    Tweens::Kill(headerMover);
    headerMover->position.y = 32;
    MoveY(headerMover, 0, 0.9f).Ease(Ease::OutElastic);
    Flash(header, Color::White * 1.5f, 0.4f);
}
