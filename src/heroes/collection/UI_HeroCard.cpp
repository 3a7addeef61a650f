/*
 * Draws a hero's card from its record and plays the card's small effects. InitHeroCard stores the
 * hero and its place, then UpdateStats repaints the whole card: the common parts, next the
 * unlocked look or one of two locked looks, and last the dark glow and the pin. Endless blinks may
 * be running from an earlier draw, so UpdateStats ends them before it sets colours. A tap selects
 * the hero, fades UI_HeroesPopup out and moves StateManager on to the details.
 */
#include "heroes/collection/UI_HeroCard.h"

#include "app/StateManager.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "profile/UserProfile.h"

using Enums::TileType;

REGISTER_COMPONENT(UI_HeroCard);

namespace {

constexpr Color kWhite = Color::White;
constexpr Color kBlack = Color::Black;

// `size` is that of one star. DrawStars multiplies the width by the number of stars, so five of
// the larger kind take 180 by 50.
struct StarStyle {
    const char* empty;
    const char* filled;
    Vec2 size;
};

constexpr StarStyle kStars{"star_node_off3", "star_node3", {36, 50}};
constexpr StarStyle kSmallStars{"star_node_off2_small", "star_node3_small", {30, 36}};

// The order of the tests is the order of importance: a hero that can both evolve and level up gets
// the evolve pin. Null means no pin, which is always so for a whisp.
const char* PinOf(const HeroData& hero) {
    if (hero.IsWhisp()) return nullptr;
    if (hero.IsReadyToUnlock()) return "notification";
    if (hero.IsReadyToEvolve()) return "notification_upgrade";
    if (hero.IsReadyToLevelUp()) return "notification_levelup";
    return hero.IsSellingTokens() ? "notification_coin" : nullptr;
}

// Meant for a hero that has a pin. The tests follow PinOf, so yellow is left for the coin.
Color PinGlowOf(const HeroData& hero) {
    if (hero.IsReadyToUnlock()) return ColorList::GetHighlightColor(TileType::Red);
    const bool canGrow = hero.IsReadyToEvolve() || hero.IsReadyToLevelUp();
    return ColorList::GetFontColor(canGrow ? TileType::Green : TileType::Yellow);
}

void Paint(const Ref<Label>& label, Color face, Color outline) {
    label->color = face;
    label->outlineColor = outline;
}

// Runs there and back, 0.3 seconds each way, until something kills it. The caller has to see to
// that before it paints the target in a steady colour.
Tween Blink(NodeArg target, Color from, Color to) {
    return Tint(target, from, to, 0.3f).Loops(Tween::kForever, Loop::Yoyo);
}

// The colour code goes between the two numbers, so it touches the total and not the amount: 3 and
// 10 give "3[C8C7C7FF]/10".
std::string OutOf(int amount, int total) {
    return fmt::format("{}[C8C7C7FF]/{}", amount, total);
}

} // namespace

/// The shades of the hero's colour.
struct UI_HeroCard::Shades {
    // The one value that the caller gives. The shades below are worked out from it in order of
    // declaration, so `ribbon` must come after `font` and `highlight`.
    TileType tile;
    Color font = ColorList::GetFontColor(tile);
    Color idle = ColorList::GetIdleColor(tile);
    Color highlight = ColorList::GetHighlightColor(tile);
    Color ribbon = (font + kWhite * 2 + highlight) / 4;
};

void UI_HeroCard::CheckForNotitications(const HeroPtr& data, Ref<Sprite> icon) {
    const char* pin = PinOf(*data);
    icon->SetActive(pin != nullptr);
    if (pin) icon->ShowAtNativeSize(pin);
}

// The arguments are taken by value because the sequence goes on after its caller has returned.
// Icon and glow are each optional.
Sequence UI_HeroCard::HighlightNotification(HeroPtr data, Ref<Sprite> icon, Ref<Sprite> glow) {
    if (!data || !PinOf(*data)) co_return;
    const Color glowColor = PinGlowOf(*data);
    co_await Seconds(0.4f);
    if (icon) {
        // Ends a jump that is still running, so that the new one starts from the resting scale.
        Tweens::Complete(icon);
        PunchScale(icon, 0.5f, 0.5f);
        Flash(icon, 2, 0.5f);
    }
    if (glow) {
        glow->color = glowColor;
        glow->SetScale(1);
        Fade(glow, 1, 0, 1);
    }
}

// The hero and the index must be in place before UpdateStats and OnEnable, which read them. An
// OnEnable that came earlier found the index at -1 and did nothing, so it is called by hand here
// if the card is already showing.
void UI_HeroCard::InitHeroCard(HeroPtr hero, int i) {
    RegisterButton(ButtonBG, &UI_HeroCard::HeroClicked, false);
    data = std::move(hero);
    index = i;
    UpdateStats();
    if (IsActiveInTree()) OnEnable();
}

void UI_HeroCard::OnEnable() {
    // Still at -1, the card has no hero yet.
    if (index < 0) return;
    Run(AnimateIntro(index));
    OnHeroes(true);
}

void UI_HeroCard::OnHeroes(bool on) {
    if (on) Run(HighlightNotification(data, notificationPin, notificationPinGlow));
}

Sequence UI_HeroCard::AnimateIntro(int i) {
    Tweens::Kill(Fader);
    // Hidden before the wait, or the card would be seen until its turn came.
    Fader->SetAlpha(0);
    // Cards appear one after another: the first after 0.25 seconds, the one with index 6 after
    // 0.45.
    co_await Seconds(i / 30.0f + 0.25f);
    FadeTo(Fader, 1, 1.1f).Ease(Ease::OutQuart);
    Highlight(0.5f);
}

void UI_HeroCard::HeroClicked() {
    if (!data) return;
    // In any other state, such as when the details are already open, a tap makes the click sound
    // and nothing else.
    if (StateManager::ScreenState == Enums::ScreenState::Heroes) {
        UI_TeamPopup::Instance->SelectWidget(data->Index);
        UI_HeroesPopup::Instance->ShowHeroInfoTransition();
        StateManager::GoTo(Enums::ScreenState::HeroDetails, data);
        Highlight(1);
    }
    PlaySfx(Enums::SoundClips::ClickSmall);
}

void UI_HeroCard::Highlight(float duration) {
    Tweens::Complete(this);
    PunchScale(this, 0.1f, 0.15f);
    Flash(ButtonBG, kWhite * 2, duration);
}

void UI_HeroCard::BlinkHero(bool state) {
    // Rewinding before the kill puts the sprite back to the colour it had when the blink began.
    // Without it, the next blink would take a half-brightened colour as its base and grow brighter
    // with each call.
    blink.Rewind();
    blink.Kill();
    if (state) blink = Blink(HeroSprite, HeroSprite->color, HeroSprite->color * 2);
}

void UI_HeroCard::UpdateStats() {
    const Shades shades{data->TileType};
    // DrawReady leaves endless tweens on the bar, the lock and the count, and Highlight may be
    // flashing the background. Left alive, they would write over the colours set below.
    for (const NodeArg& tinted : std::initializer_list<NodeArg>{ButtonBG, lockedBar, lockIcon, LockedCountLabels})
        Tweens::Kill(tinted, Channel::Color);

    // Frames are changed only when the hero's prefix differs, so a plain redraw does not make the
    // figure jump back in its loop.
    if (HeroAnim->Prefix() != data->IdleFrames()) {
        HeroAnim->SetPrefix(data->IdleFrames());
        // Neighbours move out of step.
        HeroAnim->RestartAt(std::max(index, 0));
    }
    HeroSprite->position.x = data->Offset;
    HeroShadow->SetAlpha(data->IsUnlocked() ? 0.2f : 0.1f);
    HeroNameLabels->SetText(data->DisplayName());
    classIcon->SetSprite("Class_" + ToString(data->Class));
    Ribbon->SetSprite(data->IsDark ? "ribbonWhiteDark" : "ribbonWhite");
    ButtonBG->SetSprite(data->IsDark ? "HeroBox3Dark" : "HeroBox3");
    HighlightFrame->color = shades.font;
    DrawStars();

    LockedNode->SetActive(data->IsLocked());
    UnlockedNode->SetActive(data->IsUnlocked());
    if (data->IsUnlocked()) {
        DrawUnlocked(shades);
    } else {
        // Sets what both locked looks share. It has to come first, since DrawReady starts a blink
        // on the bar that is painted here.
        DrawFigurines(shades);
        data->IsReadyToUnlock() ? DrawReady(shades) : DrawLocked(shades);
    }
    DrawDarkGlow(shades);

    // Turned on for unlocking and evolving alone; a level-up or a token sale shows just in the
    // pin.
    NotificationNode->SetActive(data->IsReadyToEvolve() || data->IsReadyToUnlock());
    CheckForNotitications(data, notificationPin);
}

void UI_HeroCard::DrawStars() {
    // Seven or more stars use the small style to keep the row about as wide: six large ones take
    // 216, seven small ones 210.
    const StarStyle& style = data->StarMax > 6 ? kSmallStars : kStars;
    StarsBG->SetSprite(style.empty);
    StarsBG->SetSize(style.size * Vec2(data->StarMax, 1));
    StarsFiller->SetSprite(style.filled);
    // A locked hero shows the stars that it would start with.
    StarsFiller->SetSize(style.size * Vec2(data->IsUnlocked() ? data->Stars : data->StarStart, 1));
    // Half the row's width to the left, -90 for five large stars, so that the lit stars begin at
    // the row's left end.
    StarsFiller->position.x = -StarsBG->Width() / 2;
}

void UI_HeroCard::DrawUnlocked(const Shades& shades) {
    const Color font = shades.font, idle = shades.idle;
    HeroSprite->color = kWhite;
    // In these mixes the divisor is the sum of the weights, here 1 + 2 = 3, which keeps the result
    // between the colours that go in. Change both together.
    heroWindow->color = data->IsDark ? (font + idle * 2) / 3 : font;
    Paint(HeroNameLabels, data->IsDark ? font : (font + kWhite) / 2, idle);
    // A level of 0 is shown as 1.
    HeroLevelLabels->SetText(OutOf(std::max(data->Level, 1), data->LevelMax()));
    HeroPowerLabels->SetText(Core::ConvertIntToAbbreviatedString(data->PowerAmu(), true));
    for (const Ref<Label>& value : {HeroLevelLabels, HeroPowerLabels}) Paint(value, font, idle);
    for (const Ref<Label>& title : {LevelTitleLabels, PowerTitleLabels}) Paint(title, (font + idle + kWhite) / 3, idle);

    ButtonBG->color = kWhite;
    ButtonBG->gradient = {(font + kWhite * 4) / 5, (font + idle + kWhite * 4) / 6};
    StarsBG->color = StarsFiller->color = (font + kWhite * 5) / 6;
    Ribbon->color = data->IsDark ? kWhite : shades.ribbon;
}

void UI_HeroCard::DrawFigurines(const Shades& shades) {
    const int owned = UserProfile::GetFigurines(data->Index);
    const int required = Tuning::GetHeroUnlockFigurineRequirement(data->TierValue(), data->Index);
    LockedCountLabels->SetText(OutOf(owned, required));
    // With no figurines the bar is hidden rather than drawn at zero width.
    lockedBar->SetActive(owned >= 1);
    // The cast keeps the division from being cut to a whole number: 3 of 10 fills 0.3 of the bar.
    // Owning more than is required stops at the full width.
    lockedBar->SetWidth(Clamp01(static_cast<float>(owned) / required) * barWidth);
    lockedBar->color = shades.idle;
    // Takes off the gradient that DrawUnlocked puts on the background.
    ButtonBG->gradient.reset();
}

void UI_HeroCard::DrawReady(const Shades& shades) {
    HeroSprite->color = kWhite;
    heroWindow->color = shades.font;
    Paint(HeroNameLabels, shades.font, shades.idle);
    ButtonBG->color = shades.font.WithAlpha(0.5f);
    StarsBG->color = (shades.font + kWhite * 4) / 5;
    StarsFiller->SetAlpha(1);
    Ribbon->color = shades.ribbon;

    LockedCountLabels->outlineColor = (shades.font + kBlack) / 2;
    Blink(lockedBar, shades.font, shades.idle);
    Blink(lockIcon, kWhite, Color::Grey);
    Blink(LockedCountLabels, shades.font, shades.idle);
    const Ref<Label> counter = LockedCountLabels;
    const Color idle = shades.idle;
    // Blink drives the label's face, so the outline needs a tween of its own. It runs on the
    // colour channel, where the kill in UpdateStats finds it too. The label and the shade are
    // captured by value, as the function outlives this call and its `shades`.
    Animate(
        counter, 0, 1, 0.3f, [counter, idle](float t) { counter->outlineColor = Lerp(idle, kBlack, t); },
        Channel::Color)
        .Loops(Tween::kForever, Loop::Yoyo);
}

// The look of a hero still short of figurines: steady, darkened colours, with no tween started
// here.
void UI_HeroCard::DrawLocked(const Shades& shades) {
    const Color dimOutline = (shades.idle + kBlack) / 2;
    HeroSprite->color = kWhite * 0.5f;
    heroWindow->color = shades.idle;
    Paint(HeroNameLabels, data->IsDark ? (shades.font + kBlack) / 2 : shades.idle, dimOutline);
    HeroNameLabels->gradient = false;
    Paint(LockedCountLabels, shades.idle, dimOutline);
    ButtonBG->color = data->IsDark ? Color{0.25f, 0.25f, 0.25f, 0.75f} : LockedColor;
    StarsFiller->color = Color::Grey;
    Ribbon->color = data->IsDark ? Color{0.27f, 0.27f, 0.33f, 1} : lockedRibbonColor;
}

void UI_HeroCard::DrawDarkGlow(const Shades& shades) {
    // A hero ready to be unlocked glows as strongly as an unlocked one; the others get half.
    const bool alight = data->IsUnlocked() || data->IsReadyToUnlock();
    ribbonDarkOutline->SetActive(data->IsDark);
    ribbonDarkOutline->color =
        data->IsUnlocked() ? (shades.font + Color::Grey) / 2 : ((shades.font + kBlack) / 2).WithAlpha(0.5f);
    darkGlow->SetActive(data->IsDark);
    darkGlow->color = shades.highlight.WithAlpha(alight ? 1 : 0.5f);
    darkGlowFire->SetActive(alight);
    if (data->IsDark) darkGlowFire->color = shades.font.WithAlpha(0.3f);
}
