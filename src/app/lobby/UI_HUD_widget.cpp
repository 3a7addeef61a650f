/*
 * Lays out one amount, animates it and answers taps on it. A new value goes through CountUp, which
 * lets RefitRow choose long or short forms for the whole row, then ChangeValue sizes the widget
 * with MakeRoomFor and moves the one that lines up behind it. Widgets read each other's headPos,
 * shortForm and _active, and UI_HUD::CurrentType, so these must be set before a neighbour is
 * placed. The gaps that Wake measures underlie all later layout.
 */
#include "app/lobby/UI_HUD_widget.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/EaseMath.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "events/UI_RewardPopup.h"
#include "fx/results/UI_ResultsPopup.h"
#include "heroes/details/UI_EvolutionPopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"
#include "town/shop/UI_ShopPopup.h"
#include "tutorial/TutorialManager.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_HUD_widget);

namespace {

constexpr std::string_view secColor = "[CACACAFF]";

// Rounded up, so that a part of a unit still gets room: 40.2 counts as 41.
int WholeWidth(const Node& node) {
    return TruncateToInt(std::ceil(node.Width()));
}

void OpenShopAt(ShopPages page) {
    if (StateManager::ScreenState == ScreenState::Shop) return Events::Instance->UI_FOCUS_ON_SHOP(page);
    UI_ShopPopup::ShopPage = page;
    StateManager::GoTo(ScreenState::Shop);
}

} // namespace

void UI_HUD_widget::Wake() {
    // The flag is static and a tap on XP clears it, so a bar that wakes later has to set it again.
    _Available = true;
    if (labelsSecondary) labelsSecondary->SetText(std::to_string(UserProfile::XPLevel()));
    const int labelX = TruncateToInt(labels->position.x);
    const int labelWidth = WholeWidth(*labels);
    const int bgX = TruncateToInt(bg->position.x);
    textGap = std::abs(labelX);
    // With the label at -8 and 10 wide and the icon at -24, textGap is 8 and iconGap is 24 - 10 -
    // 8 = 6. A caption 50 wide then puts the icon at -(50 + 8 + 6) = -64.
    iconGap = std::abs(TruncateToInt(icon->position.x)) - labelWidth - textGap;
    bgExtra = lefty ? WholeWidth(*bg) + bgX - labelX - labelWidth : WholeWidth(*bg) - textGap - labelWidth;
    if (neighborName.empty()) return;
    neighbor = GetNode().Parent()->Child<UI_HUD_widget>(neighborName);
    // Both of a pair start at the edge gap, 12 or -12. The one that is not the anchor moves on
    // once its neighbour's headPos is known.
    GetNode().position = {xGaps * sider, yPos};
}

void UI_HUD_widget::CountUp(int value, float seconds) {
    // RefitRow measures currentValue, so it has to be set first.
    currentValue = value;
    // The nested calls refit the same values, get the same forms and find nothing more to change,
    // which ends the recursion.
    for (UI_HUD_widget* changed : RefitRow()) changed->CountUp(changed->currentValue, 0.02f);
    // The text is compared as well as the number, because the form or the maximum may have
    // changed: 40/100 can become 40/120 with the value still 40.
    const bool unchanged = value != 0 && value == shownValue && labels->Text() == Caption(value);
    countUp.Stop();
    countUp = Run(ChangeValue(value, unchanged, seconds));
}

std::vector<UI_HUD_widget*> UI_HUD_widget::RefitRow() {
    if (!neighbor) return {};
    struct Fit {
        UI_HUD_widget* widget;
        bool wasShort;
        int longWidth, shortWidth;
    };
    // The row is every widget that lines up with a neighbour, in the bar's order, which settles ties the same way
    // whichever of them asks.
    std::vector<Fit> row;
    // One gap more than there are widgets is taken off, for both screen edges and the spaces
    // between. At 1024 wide, four widgets with an overhead of 60 leave 1024 - 12 - 4 * 72 = 724
    // for captions.
    int room = Screen::Width() - xGaps;
    int needed = 0;
    for (const Ref<UI_HUD_widget>& widget : GetNode().Parent()->Parent()->GetAll<UI_HUD_widget>()) {
        if (!widget->neighbor) continue;
        UI_HUD_widget& w = *widget;
        // The old form is noted before it is cleared below, so that the end of the method can tell
        // whose form changed.
        row.push_back({&w, w.shortForm, w.TextWidth(w.Caption(w.currentValue, false)),
                       w.TextWidth(w.Caption(w.currentValue, true))});
        w.shortForm = false;
        room -= xGaps + w.Overhead();
        needed += row.back().longWidth;
    }
    // The amount that its short form narrows most goes first, so that a long number gives way before a short one.
    const auto saving = [](const Fit& fit) { return fit.longWidth - fit.shortWidth; };
    // With 724 of room, 800 needed and savings of 90, 70, 5 and 0, shortening the first gives 710
    // and the loop ends.
    while (needed > room) {
        Fit* best = nullptr;
        for (Fit& fit : row)
            if (!fit.widget->shortForm && (!best || saving(fit) > saving(*best))) best = &fit;
        // Nothing left to gain: the row stays too wide rather than looping on.
        if (!best || saving(*best) <= 0) break;
        best->widget->shortForm = true;
        needed -= saving(*best);
    }
    std::vector<UI_HUD_widget*> changed;
    for (const Fit& fit : row)
        if (fit.widget != this && fit.widget->shortForm != fit.wasShort) changed.push_back(fit.widget);
    return changed;
}

Sequence UI_HUD_widget::ChangeValue(int value, bool unchanged, float seconds) {
    const int bgWidth = MakeRoomFor(Caption(value), seconds);
    // The frame's wait lets other widgets updated at the same time settle their headPos before it
    // is used.
    co_await NextFrame();
    // In Energy mode the lone widget's place rests on _headPosSaved and not on its caption, so a
    // new value moves nothing.
    if (neighbor && UI_HUD::CurrentType != HUDtypes::Energy)
        (isAnchor ? *neighbor : *this).UpdateNeighbourhoodness(std::max(seconds, 0.1f));
    Tweens::Kill(bg, Channel::Transform);
    WidthTo(bg, static_cast<float>(bgWidth), seconds);
    if (unchanged) co_return;

    Tweens::Complete(labels);
    PunchScale(labels, 0.6f, seconds / 2, 2, 0.2f);
    Flash(labels, Color::White, seconds);

    const float from = static_cast<float>(shownValue);
    // `seconds` must be above zero. A count shorter than a frame, such as 0.02 seconds at 30
    // frames a second, skips the loop and lands on the value at once.
    for (float t = Time::Delta / seconds; t <= 1; t += Time::Delta / seconds) {
        shownValue = TruncateToInt(InterpMath::Coserp(from, static_cast<float>(value), t));
        labels->SetText(Caption(shownValue));
        co_await NextFrame();
    }
    // Floats cannot hold every large integer (16,777,217 becomes 16,777,216), so the exact value
    // is set at the end.
    shownValue = value;
    labels->SetText(Caption(value));
}

std::string UI_HUD_widget::Caption(int value, bool isShort) const {
    const auto amount = isShort ? Core::ShortAmount : Core::GroupThousands;
    if (type != HUDtypes::Energy && type != HUDtypes::XP) return amount(value);
    const int most = type == HUDtypes::Energy ? UserProfile::EnergyMax() : UserProfile::XpRequired();
    return fmt::format("{}{}/{}", amount(value), secColor, amount(most));
}

// Measures by putting the caption into the real label. The old text must go back, since CountUp
// compares it with the new caption.
int UI_HUD_widget::TextWidth(const std::string& caption) const {
    const std::string shown = labels->Text();
    labels->SetText(caption);
    const int width = WholeWidth(*labels);
    labels->SetText(shown);
    return width;
}

// Has to agree with headPos in MakeRoomFor, or RefitRow would judge the fit by other widths than
// the layout uses.
int UI_HUD_widget::Overhead() const {
    return lefty ? TruncateToInt(labels->position.x) + bgExtra : textGap + iconGap + WholeWidth(*icon);
}

int UI_HUD_widget::MakeRoomFor(const std::string& caption, float seconds) {
    const int textWidth = TextWidth(caption);

    const int labelX = TruncateToInt(labels->position.x);
    const int bgX = TruncateToInt(bg->position.x);
    const int x = TruncateToInt(GetNode().position.x);
    int bgWidth = 0;
    // Growing right from x 12, with the label at 20, the background at 0, bgExtra 30 and a caption
    // of 50, bgWidth is 100 and headPos is 100 + 12 + 0 + 12 = 124.
    if (lefty) {
        bgWidth = textWidth + labelX + bgExtra - bgX;
        headPos = bgWidth + xGaps + bgX + x;
        if (_headPosSaved == 0) _headPosSaved = headPos;
    } else {
        headPos = labelX + x - textWidth - iconGap - WholeWidth(*icon) - xGaps;
        // A move still running toward an earlier caption's place would win over this one.
        Tweens::Complete(icon, Channel::Transform);
        MoveX(icon, static_cast<float>(sider * (textWidth + textGap + iconGap)), seconds).Ease(Ease::OutQuint);
        bgWidth = textWidth + bgExtra + textGap;
    }
    // The widget's box is also its tap area.
    GetNode().SetWidth(static_cast<float>(bgWidth + 10));
    return bgWidth;
}

void UI_HUD_widget::UpdateNeighbourhoodness(float seconds) {
    if (isAnchor) return;
    // Behind a hidden neighbour the widget takes the neighbour's own place, which closes the gap.
    Vec2 place{neighbor->_active ? static_cast<float>(neighbor->headPos) : neighbor->GetNode().position.x, yPos};
    // Shown alone, it stands in the middle of the bar, lower on a tall screen.
    if (type == UI_HUD::CurrentType)
        place = {static_cast<float>(sider * (Screen::Width() / 2 + xGaps - _headPosSaved / 2)),
                 static_cast<float>(Screen::Height() > 1024 ? 2 * yPos : yPos)};
    Tweens::Kill(this, Channel::Transform);
    MoveTo(this, place, seconds).Ease(Ease::OutQuint);
}

void UI_HUD_widget::SetShown(bool value) {
    // _active changes before the neighbour is placed, because placing reads it. An anchor must
    // have a neighbour.
    if (std::exchange(_active, value) == value) return;
    Tweens::Complete(this, Channel::Color);
    FadeTo(this, value ? 1 : 0, 0.2f);
    if (isAnchor) neighbor->UpdateNeighbourhoodness(animDuration);
}

void UI_HUD_widget::UpdateDarkCoins(HUDtypes newtype) {
    if (std::exchange(type, newtype) == newtype) return;
    const bool dark = type == HUDtypes::DarkCoins;
    Tweens::Complete(labels);
    labels->color = dark ? ColorList::DarkGoldFontColor : ColorList::GoldFontColor2;
    icon->SetSprite(dark ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x");
    CountUp(dark ? UserProfile::DarkGold() : UserProfile::Gold(), 0.02f);
}

void UI_HUD_widget::Highlight() {
    if (StateManager::ScreenState == ScreenState::Gameplay) return;
    Tweens::Complete(icon);
    PunchScale(icon, 0.6f, 0.15f, 2, 0.2f);
    Tint(icon, ColorList::Bleach, Color::White, 0.05f);

    Tweens::Complete(labels);
    PunchScale(labels, 0.1f, 0.25f, 2, 0.2f);
    Flash(labels, ColorList::Bleach, 0.1f);
    Flash(bg, 2, 0.35f);
}

void UI_HUD_widget::UpdateLevel() {
    labelsSecondary->SetText(std::to_string(UserProfile::XPLevel()));
    Flash(icon, ColorList::Bleach, 1.7f);
}

bool UI_HUD_widget::IsAvailable() {
    const bool choosingTeam =
        StateManager::ScreenState == ScreenState::Team ||
        (StateManager::ScreenState == ScreenState::Arena && UI_ArenaPopup::State == UI_ArenaPopup::ArenaState::Team);
    // The confirmation popup covers the bar while it is on, the others for as long as they exist.
    const bool covered = (UI_ConfirmationPopup::Instance && UI_ConfirmationPopup::Instance->IsOn()) ||
                         UI_RewardPopup::Instance || UI_ResultsPopup::Instance || UI_EvolutionPopup::Instance;
    // A screen opened from Loading would leave the lobby showing behind it.
    const bool lobbyIsHeld = StateManager::ScreenState == ScreenState::Loading;
    return _Available && !lobbyIsHeld && !choosingTeam && !covered && !TutorialManager::IsTutorialOn();
}

void UI_HUD_widget::OnClick() {
    if (!IsAvailable()) return;
    PlaySfx(Enums::SoundClips::Click);
    switch (type) {
    case HUDtypes::Energy:
        UI_HUD::Instance->SwitchRightAnchor(false);
        UI_ConfirmationPopup::Instance->LaunchOutOfEnergy([] { UI_HUD::Instance->HighlightEnergy(); });
        break;
    case HUDtypes::Gems: OpenShopAt(ShopPages::BuyGems); break;
    case HUDtypes::Coins:
    case HUDtypes::DarkCoins: OpenShopAt(ShopPages::BuyCoins); break;
    case HUDtypes::XP:
        LoadPopup<Enums::Popups::XpPopup>();
        _Available = false;
        break;
    default: break;
    }
    Highlight();
}
