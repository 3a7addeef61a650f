/*
 * Fills both halves at start from the bonus colour and class in the profile. A caller can then
 * blank them with HideBonuses and bring each back with its own Animate call; only alpha changes,
 * so pictures and texts stay set.
 */
#include "arena/UI_ArenaBoostWidget.h"

#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_ArenaBoostWidget);

void UI_ArenaBoostWidget::Start() {
    const Enums::TileType colour = UserProfile::ArenaBonusColor();
    colorHalf.Show(ToString(colour) + "_tileicon_00_null", ToString(colour), ColorList::GetFontColor(colour),
                   Tuning::ArenaColorBonusMultiplier);

    const Enums::HeroClass heroClass = UserProfile::ArenaBonusClass();
    // The colour list comes from the settings and may be shorter than the enum: with 4 colours,
    // class number 4 falls back to white.
    const Color classColor = ToInt(heroClass) < std::ssize(ClassColors) ? ClassColors[ToInt(heroClass)] : Color::White;
    classHalf.Show("Class_" + ToString(heroClass), ToString(heroClass), classColor, Tuning::ArenaClassBonusMultiplier);
}

void UI_ArenaBoostWidget::HideBonuses() {
    colorHalf.fader->SetAlpha(0);
    classHalf.fader->SetAlpha(0);
}

void UI_ArenaBoostWidget::Half::Show(std::string picture, const std::string& name, Color color, int multiplier) const {
    icon->ShowAtNativeSize(std::move(picture));
    // Written by their own names, the same in every language.
    label->SetText(name);
    label->color = color;
    bonusLabels->SetText(LanguageManager::Get("multiplier", {multiplier}));
}

void UI_ArenaBoostWidget::Half::PopIn() const {
    // Undoes HideBonuses for this half; the punch and glow would be invisible at alpha 0.
    fader->SetAlpha(1);
    PunchScale(fader, 0.2f, 0.3f);
    Fade(glow, 1, 0.1f, 0.4f);
    PlaySfx(Enums::SoundClips::ChestItem);
}
