/*
 * Loads popups from their layouts, opens and closes them with a shared shade, and gives buttons
 * their pressed look. A load builds the node, notes the screen being entered and only then hands
 * the node to its nest; if a part fails later, that note lets the popup close and give the screen
 * up. Button feedback is static, so its sequences run on the one helper that registered itself
 * through SetupHelper.
 */
#include "app/popups/PopupHelper.h"

#include "app/StateManager.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Sounds.h"

using Enums::SoundClips;

namespace {

constexpr std::string_view kIgnoreTag = "Ignore";
constexpr Vec2 kTouchMargin{12, 24};

/// The two sprites that close up when a button is pressed.
struct ButtonParts {
    Ref<Node> face;
    Ref<Node> shadow;

    explicit operator bool() const { return face && shadow; }
};

/// The kit's buttons name their parts. In any other, the highest sprite is the face and the lowest the shadow.
ButtonParts PartsOf(const Node& button) {
    if (const ButtonParts named{button.Find("face"), button.Find("shadow")}) return named;

    std::vector<Ref<Sprite>> sprites = button.GetAll<Sprite>();
    std::erase_if(sprites, [](const Ref<Sprite>& sprite) { return sprite->tag == kIgnoreTag; });
    if (sprites.size() < 2) return {};
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const auto& a, const auto& b) { return a->WorldPosition().y < b->WorldPosition().y; });
    // Sorted by height, so the last is the highest. Fewer than two sprites gave an empty pair
    // above, and such a button does not dip.
    return {sprites.back(), sprites.front()};
}

/// Closes face and shadow up by that share of the shadow's height, and says how far each moved.
int Squeeze(const ButtonParts& parts, float share) {
    // With a shadow 33 high, a share of 0.2 gives 6.6 and moves each part 6. Truncation goes
    // towards zero, so -0.2 gives -6 and undoes it exactly.
    const int distance = TruncateToInt(parts.shadow->Height() * share);
    parts.face->position.y -= distance;
    parts.shadow->position.y += distance;
    return distance;
}

Sequence HoldDown(Ref<Node> button) {
    const ButtonParts parts = PartsOf(*button);
    co_await NextFrame();
    if (!parts) co_return;

    // Running tweens must end before the rest positions are read. A second press during the spring
    // back would otherwise record a halfway position as rest.
    Tweens::Complete(parts.face);
    Tweens::Complete(parts.shadow, Channel::Transform);
    const Vec2 faceRest = parts.face->position, shadowRest = parts.shadow->position;
    // The hit area shifts up by the distance that the face sinks, until the release.
    button->collider.offset = {0, Squeeze(parts, 0.25f)};
    PlayVariedSfx(SoundClips::ButtonDown, 0.85f, 1.7f);

    co_await While(Input::IsHeld);
    // The button or its parts may have gone while the finger was held, so both are tested again
    // after the wait.
    if (button) button->collider.offset = {};
    if (!parts) co_return;

    for (const auto& [part, rest] : {std::pair(parts.face, faceRest), std::pair(parts.shadow, shadowRest)}) {
        Tweens::Complete(part, Channel::Transform);
        MoveTo(part, rest, 0.15f).Snap();
    }
    Flash(parts.face, 2, 0.15f);
}

} // namespace

std::string PopupHelper::LayoutOf(Enums::Popups popup) {
    return "UI/Popups/" + ToString(popup);
}

Ref<Node> PopupHelper::LoadPopupAt(Enums::Popups popup, const std::string& path, Ref<Node> nest) {
    if (!Layout::Exists(path)) {
        Core::LogWarning("no such popup", path);
        return {};
    }
    std::unique_ptr<Node> built = Layout::TryBuild(path, "the popup " + ToString(popup));
    if (!built) return {};
    // What fails to build under the popup as it wakes and starts is the popup's, and not the scene's.
    built->standalone = true;
    built->name = ToString(popup);
    // Set before the node is adopted, because the popup can wake and fail from then on, and
    // OnPartUnbuilt reads it.
    if (const Ref<PopupHelper> helper = built->Get<PopupHelper>()) helper->enteredFor = StateManager::Entering();
    const Ref<Node> loaded = (nest ? nest : PopupNest)->Adopt(std::move(built));
    loaded->SetScale(1);
    PlayVariedSfx(SoundClips::SlideSoft);
    return loaded;
}

void PopupHelper::OnPartUnbuilt() {
    Log::Error(fmt::format("The popup {} is half built, and closes: {}", GetNode().name, Layout::LastFailure()));
    QuitPopupInstant();
    if (enteredFor) StateManager::GiveUp(*enteredFor);
}

void PopupHelper::SetupHelper() {
    if (!instance) instance = this;
}

void PopupHelper::InitPopup(Pivot pivot, bool show) {
    SetupHelper();
    const Vec2 fromCentre = PivotFraction(pivot) - PivotFraction(Pivot::Center);
    const bool isCorner = fromCentre.x != 0 && fromCentre.y != 0;
    // A corner differs from the centre on both axes and is placed at the origin instead. For an
    // edge, a difference of (0, 0.5) on a screen 2000 high moves the popup 1000 up.
    GetNode().position = isCorner ? Vec2{} : fromCentre * Screen::Bounds().Size();
    if (!show) return;

    CreateBlackout();
    Run(AnimatePopUp(true, false));
}

// The shade is shared, so an existing one is faded in again from clear, wherever it was made.
void PopupHelper::CreateBlackout() {
    // A popup can do without its shade.
    if (!MainBlackout)
        MainBlackout = Layout::TryInstantiate(Layout::Named<"UI/Blackout">, GetNode().Parent(), "a shade");
    if (MainBlackout) Fade(MainBlackout, 0, 0.6f, 0.25f);
}

void PopupHelper::QuitPopup(bool destroy) {
    Run(AnimatePopUp(false, destroy));
}

void PopupHelper::QuitPopupInstant(bool destroy) {
    if (MainBlackout) MainBlackout->SetAlpha(0);
    destroy ? Destroy() : SetActive(false);
}

Sequence PopupHelper::AnimatePopUp(bool intro, bool destroyOnOutro) {
    if (intro) {
        GetNode().SetScale(0.5f);
        ScaleTo(this, 1, 0.3f).Ease(Ease::OutBack);
        PlayVariedSfx(SoundClips::SlideSoft);
        co_return;
    }
    co_await NextFrame();
    ScaleTo(this, 1.07f, 0.15f).Ease(Ease::InQuart).OnComplete(this, [this, destroyOnOutro] {
        destroyOnOutro ? Destroy() : SetActive(false);
    });
    // The shade is faded but kept, so that the next popup can use it again.
    if (MainBlackout) FadeTo(MainBlackout, 0, 0.15f);
    PlayVariedSfx(SoundClips::SlideSoftReverse);
}

void PopupHelper::PrepareButton(Node& button, bool autoButton) {
    button.collider.enabled = true;
    // A button with the ignore tag keeps the margin it already has.
    if (button.tag != kIgnoreTag) button.collider.margin = autoButton ? kTouchMargin : Vec2{};
    // Old handlers go before RegisterButton subscribes the new one, so registering twice does not
    // make one click act twice.
    button.clicked.Clear();
    if (!autoButton) return;

    button.pressed.Clear();
    button.pressed.Subscribe(&button, [&button](bool down) {
        if (down) AnimateButtonClick(button);
    });
}

void PopupHelper::AnimateButtonClick(NodeArg button) {
    // Without a registered helper the press shows no dip, but the click handler is separate and
    // still runs.
    if (instance) instance->Run(HoldDown(button));
}

void PopupHelper::AnimateButtonSimpleClick(NodeArg widget, float scale) {
    PlayVariedSfx(SoundClips::ButtonDown, 0.95f, 1.4f);
    Tweens::Complete(widget);
    Flash(widget, ColorList::Bleach, 0.1f);
    PunchScale(widget, scale, 0.2f, 1, 0.2f);
}

void PopupHelper::AnimateButtonPress(NodeArg button) {
    if (const ButtonParts parts = PartsOf(*button)) Flash(parts.face, Color::White * 1.2f, 0.15f);
}

void PopupHelper::ToggleButtonPressed(NodeArg button, bool status) {
    // Calls must alternate between true and false: each one moves the parts from where they are,
    // so two in a row with the same status add up.
    if (const ButtonParts parts = PartsOf(*button)) Squeeze(parts, status ? 0.2f : -0.2f);
}
