#pragma once

#include "app/popups/PopupHelper.h"

/// One amount of the top bar. It counts up to each new value, grows to fit it, and lines up with its neighbour. When
/// the amounts of the row would not fit side by side, the one that shortening narrows most shows short, then the next.
class UI_HUD_widget : public PopupHelper {
public:
    /// The kind of a widget. `Full`, `Energy` and `None` also say how much of the bar shows.
    NAMED_MEMBER_ENUM(HUDtypes, Full, Energy, Coins, Gems, XP, DarkCoins, None)

    /// Cleared by the popups during which no widget may be tapped.
    static inline bool _Available = true;
    static bool IsAvailable();

    HUDtypes Type() const { return type; }
    void SetValue(int value) { CountUp(value, animDuration); }
    void ShowFakeValue(int addon) { SetValue(currentValue + addon); }
    void SetShown(bool value);
    void Highlight();
    void UpdateLevel();
    /// Turns a coin widget into the other coin's.
    void UpdateDarkCoins(HUDtypes newtype);
    void UpdateBackground(bool isDark) { bg->SetSprite(isDark ? "HeroBoxSquareDark" : "HeroBoxSquare"); }
    Vec2 IconPos() const { return icon->WorldPosition(); }

private:
    static constexpr int xGaps = 12;
    static constexpr int yPos = -24;
    static constexpr float animDuration = 0.5f;

    void Wake() override;
    void OnClick() override;

    void CountUp(int value, float seconds);
    Sequence ChangeValue(int value, bool unchanged, float seconds);
    std::string Caption(int value) const { return Caption(value, shortForm); }
    std::string Caption(int value, bool isShort) const;
    int TextWidth(const std::string& caption) const;
    /// The widget's reach beyond its caption, from its place to the far end of the icon or the background.
    int Overhead() const;
    /// Chooses the long or the short form of each amount in the bar's row, so that all fit side by side across the
    /// screen. Returns the others whose form changed.
    std::vector<UI_HUD_widget*> RefitRow();
    /// Lays the widget out for a caption. Returns the width that the background needs.
    int MakeRoomFor(const std::string& caption, float seconds);
    void UpdateNeighbourhoodness(float seconds);

    HUDtypes type = Setting("type", HUDtypes::None);
    /// Grows to the right.
    bool lefty = Setting("lefty", false);
    /// Keeps its place, while its neighbour lines up behind it.
    bool isAnchor = Setting("anchor", false);
    /// Empty for a widget that stands alone.
    std::string neighborName = Setting<std::string>("neighbor");

    Ref<Sprite> icon = Child<Sprite>("icon");
    Ref<Sprite> bg = Child<Sprite>("bg");
    Ref<Label> labels = Child<Label>("amount");
    Ref<Label> labelsSecondary = OptionalChild<Label>("xpLevelLabels");
    Ref<UI_HUD_widget> neighbor;

    int sider = lefty ? 1 : -1;
    // Measured on the layout as it stands when the widget wakes, with no caption yet: the room between the caption and
    // its anchor, between the caption and the icon, and the background's reach beyond the caption.
    int textGap = 0;
    int iconGap = 0;
    int bgExtra = 0;
    /// Where the neighbour lines up, and the first such place of a widget that grows to the right.
    int headPos = 0;
    int _headPosSaved = 0;
    /// The value last asked for, and the one that a count-up has got to.
    int currentValue = 0;
    int shownValue = 0;
    bool _active = true;
    /// Shows "2.1B" rather than "2,147,483,647".
    bool shortForm = false;
    SequenceHandle countUp;
};
