/*
 * Dresses a stall's scenery from its record and moves its backdrop. SetupStore attaches the stall
 * once, chooses the locked or unlocked look and passes on to UpdateVisuals, which shows what the
 * stars decide and then lets UpdateStatus set day or night. `isLocked` is a copy taken at setup
 * that steers the tints, so it has to be refreshed when the stall unlocks. Events bring in dark
 * mode and the lobby entrance, while the clouds drift in endless sequences of their own.
 * TutorialOpen sets up the first stall's look directly instead of going through SetupStore.
 */
#include "town/UI_StoreWidgets.h"

#include "app/StateManager.h"
#include "data/ColorList.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "town/StoreManager.h"
#include "town/TownRules.h"
#include "town/UI_Store.h"

REGISTER_COMPONENT(UI_StoreWidgets);

using Enums::ScreenState;

namespace {

constexpr std::string_view kNightSuffix = "_off";
constexpr Color kMoonlit{0.71f, 0.86f, 0.88f, 1};
constexpr Color kMoonlitDark{0.5f, 0.6f, 0.7f, 1};
constexpr Color kSoil = Color::Bytes(73, 46, 62);
constexpr Sprite::Gradient kStallAtNight{{0.62f, 0.62f, 0.86f, 1}, {0.9f, 0.84f, 0.9f, 1}};

/// The town stays in view behind these, so it makes no entrance after them.
constexpr ScreenState kOverlays[] = {ScreenState::Stall,    ScreenState::Settings,    ScreenState::FirstPay,
                                     ScreenState::TotalPay, ScreenState::OnLine,      ScreenState::NewUser,
                                     ScreenState::PassPay,  ScreenState::DailyTimePay};

void ShowTwin(Sprite& sprite, bool day) {
    std::string name = sprite.SpriteName();
    // Dropping the suffix first makes repeated calls harmless: "house_off" becomes "house", then
    // "house_off" again at night, never "house_off_off".
    if (name.ends_with(kNightSuffix)) name.resize(name.size() - kNightSuffix.size());
    sprite.SetSprite(day ? name : name.append(kNightSuffix));
}

void SetTint(const Ref<Sprite>& sprite, Color tint) {
    // A tint still fading, such as one from TutorialOpen, would otherwise overwrite the colour set
    // here.
    Tweens::Kill(sprite, Channel::Color);
    sprite->color = tint;
}

} // namespace

const StoreData& UI_StoreWidgets::Data() const {
    // Needs myStore, so nothing that reads the record may run before SetupStore.
    return *myStore->Data;
}

std::vector<Ref<Sprite>> UI_StoreWidgets::Tagged(std::string_view tag) const {
    // ToDarkenObjs and DayNightObjs are filled from this when the object is built; a sprite tagged
    // later is not in them.
    std::vector<Ref<Sprite>> sprites = GetNode().GetAll<Sprite>();
    std::erase_if(sprites, [&](const Ref<Sprite>& sprite) { return sprite->tag != tag; });
    return sprites;
}

void UI_StoreWidgets::SetupStore(Ref<UI_Store> store) {
    // A second setup, as after unlocking, must not attach again: that would subscribe twice, start
    // more cloud sequences and could record rest heights in the middle of an entrance.
    if (!myStore) Attach(std::move(store));
    isLocked = Data().IsLocked();
    signAlpha->SetAlpha(1);
    RenameCoinCounter(localGold = 0);

    PadlockChain->SetActive(!Data().IsReadyToUnlock());
    LockedProps->SetActive(isLocked);
    UnLockedProps->SetActive(!isLocked);
    // Has to be set before UpdateVisuals, because ShowIngredients builds its sprite names from
    // this one.
    StoreSprite->SetSprite(isLocked ? "store_locked" : "store_" + TownRules::SpriteId(Data()));
    house->SetSprite(TownRules::HouseSprite(Data()));
    if (isLocked) {
        LockedSign->SetSprite("store_" + TownRules::SpriteId(Data()) + "_locked");
        // UpdateStatus leaves the colour of twinned sprites alone while the stall is locked, so
        // this tint lasts on them.
        for (const Ref<Sprite>& sprite : {mountains, trees, grass, bush, house, sky, StoreSprite})
            sprite->color = skyNightColorLocked;
    }
    UpdateVisuals(false);
}

/// What a stall keeps for life.
void UI_StoreWidgets::Attach(Ref<UI_Store> store) {
    myStore = std::move(store);
    Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_StoreWidgets::OnDarkMode);
    Events::Instance->UI_On_Lobby.Subscribe(this, &UI_StoreWidgets::OnLobbyEntrance);
    // Rest heights come from the layout. Nearer layers drop further and take longer, and the last
    // one must stay the slowest, because AnimateParallax waits for that one alone.
    parallax = {{sky, sky->position.y, 200, 2},
                {mountains, mountains->position.y, 290, 2.1f},
                {trees, trees->position.y, 480, 2.2f},
                {house, house->position.y, 700, 2.3f},
                {moverNode, 0, 800, 2.4f}};

    ShowRegion();
    VendorSprite->SetPrefix("worker_" + TownRules::SpriteId(Data()) + "_");
    VendorSprite->Restart();
    VendorSprite->sprite->position.y = Data().VendorOffset;
    evoModel->ShowAtNativeSize(ToString(Data().EvoDrop()));
    evoModel->Child("evoModelGlow")->color = ColorList::GetHighlightColor(Data().TileType(), 0.3f);
    // A type without an entry keeps the sign where the layout put it.
    if (const auto offset = StoreDB::SignOffsets.find(Data().Type); offset != StoreDB::SignOffsets.end())
        coinSignOffsetNode->position = offset->second;
    SetupClouds();
}

void UI_StoreWidgets::ShowRegion() {
    sky->SetSprite(TownRules::RegionSprite(Data(), "sky"));
    mountains->SetSprite(TownRules::RegionSprite(Data(), "hills"));
    trees->SetSprite(TownRules::RegionSprite(Data(), "trees"));
    bush->SetSprite(TownRules::RegionSprite(Data(), "bush"));
    grass->SetSprite(TownRules::RegionSprite(Data(), "grass"));
    grassTop->SetSprite(fmt::format("details_{}_verge", ToInt(Data().Stage())));
    for (const Ref<Sprite>& meadow : meadows) meadow->SetSprite(TownRules::RegionSprite(Data(), "meadow"));

    for (const Ref<Sprite>& layer : backgroundScalers)
        layer->SetWidth((Screen::Width() + StoreManager::DividerGap) / 2 / layer->scale.x);
    for (const Ref<Node>& rope : SideRopes) rope->SetWidth(Screen::Width() / 4 - 67);
}

void UI_StoreWidgets::UpdateVisuals(bool animate) {
    Path->SetSprite(TownRules::PathSprite(Data()));
    ShowSideProps();
    UpdateStatus(Data().IsCounting());
    ShowIngredients(animate);
    // Dark mode keeps the clouds dark even by day.
    UpdateCloudsColor(Data().IsDay() && !StateManager::DarkMode);
    if (!animate) return;

    // Comes after UpdateStatus, whose SetTint would stop the flash on a tagged sprite.
    for (const Ref<Sprite>& renewed : {sideProps.front(), sideProps.back(), VendorSprite->sprite}) {
        Tint(renewed, Color::White * 3, Color::White, 0.7f);
        PunchScale(renewed, 0.1f, 0.5f, 1, 0.2f);
    }
}

void UI_StoreWidgets::ShowSideProps() {
    for (const Ref<Sprite>& prop : sideProps) {
        prop->ShowAtNativeSize(TownRules::SidePropSprite(Data()));
        // Overrides the native height just set. The table is read one past the star count, so two
        // stars use entry 3, and `at` throws if that entry is absent.
        prop->SetHeight(Tuning::StallFlagHeight.at(Data().Stars() + 1));
    }
}

void UI_StoreWidgets::ShowIngredients(bool animate) {
    for (int i = 0; i < std::ssize(IngredientSprites); ++i) {
        const Ref<Sprite>& display = IngredientSprites[i];
        const std::string name = fmt::format("{}_{:02}_ingredients", StoreSprite->SpriteName(), i);
        // Not every stall has art for each display, so the name is checked before use.
        display->ShowAtNativeSize(display->HasSprite(name) ? name : "");
        if (!animate) continue;
        // The figure grows by 0.2 per display: 0.4, 0.6, 0.8. Dividing by 5.0f keeps the fraction.
        Flash(display, ColorList::Bleach, i / 5.0f + 0.4f);
        PunchScale(display, 0.08f, 0.4f);
    }
}

Color UI_StoreWidgets::NightTint() const {
    if (StateManager::DarkMode)
        return isLocked ? ColorList::OffNightColorLockedDarkMode : ColorList::OffNightColorDarkMode;
    return isLocked ? ColorList::OffNightColorLocked : ColorList::OffNightColor;
}

void UI_StoreWidgets::UpdateStatus(bool status) {
    const bool dark = StateManager::DarkMode;
    VendorSprite->SetActive(status);
    for (const Ref<Sprite>& display : IngredientSprites) display->SetActive(status);

    for (const Ref<Sprite>& sprite : ToDarkenObjs) SetTint(sprite, status ? Color::White : NightTint());
    // Follows the loop so that the verge's own colour wins over the common tint. By day an
    // unlocked stall gets none here.
    if (isLocked)
        grassTop->color = (NightTint() + skyNightColorLocked) / 2;
    else if (!status)
        grassTop->color = dark ? kMoonlitDark : kMoonlit;

    for (const Ref<Sprite>& sprite : DayNightObjs) {
        ShowTwin(*sprite, status);
        // A locked stall keeps the tint from SetupStore. Day in dark mode is moonlit instead of
        // white.
        if (!isLocked) SetTint(sprite, dark && status ? kMoonlit : Color::White);
    }
    skyBG->color = status ? skyDayColor : skyNightColor;
    twilight->SetActive(dark && status);
    GroundGradient->gradient->bottom = dark ? Color::Black : kSoil;
}

void UI_StoreWidgets::OnDarkMode(bool) {
    // The argument is ignored and UpdateStatus reads StateManager::DarkMode, so that must hold the
    // new value before the event is raised.
    UpdateStatus(Data().IsCounting());
}

void UI_StoreWidgets::ShadeStall(bool night) {
    StoreSprite->gradient = night ? std::optional(kStallAtNight) : std::nullopt;
}

void UI_StoreWidgets::ShowDog() {
    dog->SetActive(true);
    UpdateDog();
}

void UI_StoreWidgets::UpdateDog() {
    // A dog out of view is left alone. ShowDog activates it first and then calls this to choose
    // the right animation.
    if (!dog->IsActiveInTree()) return;
    dog->SetPrefix(Data().IsNight() ? "Dog_sleep_" : "Dog_idle_");
    dog->Restart();
}

void UI_StoreWidgets::UpdateCloudsColor(bool daylight) {
    const Color tint = daylight ? Color::White : isLocked ? darkerCloudColor : darkCloudColor;
    // Keeps each cloud's present alpha, since Drift may be fading it at that moment.
    for (const Ref<Node>& cloud : Clouds) cloud->color = tint.WithAlpha(cloud->Alpha());
}

void UI_StoreWidgets::SetupClouds() {
    std::vector<Ref<Node>> left = Clouds;
    for (int order = 0; !left.empty(); ++order) {
        // Picks without repeats, so the clouds get the orders 0, 1, 2 and so on at random, and
        // with them different starting places.
        const Ref<Node> cloud = Random::Pick(left);
        std::erase(left, cloud);
        Run(Drift(cloud, order));
    }
}

Sequence UI_StoreWidgets::Drift(Ref<Node> cloud, int order) {
    constexpr float kFadeWay = 20;
    constexpr float kFadeSeconds = 6;
    const float edge = Screen::Width() * 0.25f - 10;
    // The second cloud is slower than the others, which keeps them from moving as one.
    const float crossing = order == 1 ? 200 : Random::Range(90, 125);

    // Orders 0, 1 and 2 start at 0.2, 0.5 and 0.8 of the way.
    const float head = 0.2f + 0.3f * order;
    cloud->position.x = Lerp(-edge, edge, head);
    // The first leg is shortened to match its start: order 1 begins halfway and takes 100 of its
    // 200 seconds, the same speed as on later full crossings.
    for (float seconds = crossing * (1 - head);; seconds = crossing) {
        co_await MoveX(cloud, edge, seconds).Ease(Ease::Linear);
        // Runs alongside the move below and lasts as long, so awaiting the move is enough.
        FadeTo(cloud, 0, kFadeSeconds).Ease(Ease::InExpo);
        co_await MoveX(cloud, edge + kFadeWay, kFadeSeconds).Ease(Ease::Linear);
        co_await Seconds(Random::Range(3, 20));

        // The jump back to the left happens while the cloud is invisible.
        cloud->position.x = -edge - kFadeWay;
        FadeTo(cloud, 1, kFadeSeconds).Ease(Ease::OutExpo);
        co_await MoveX(cloud, -edge, kFadeSeconds).Ease(Ease::Linear);
    }
}

void UI_StoreWidgets::OnLobbyEntrance(bool on) {
    if (!on || std::ranges::count(kOverlays, StateManager::PreviousState) > 0 || !myStore->IsSelected()) return;
    // An older run left going would reach its end and hide the gap fillers in the middle of the
    // new entrance.
    entrance.Stop();
    entrance = Run(AnimateParallax());
}

Sequence UI_StoreWidgets::AnimateParallax() {
    const bool slow = StateManager::Firstsy;
    for (const Layer& layer : parallax) {
        Tweens::Kill(layer.node, Channel::Transform);
        // Counted from the recorded rest height, not the present one, so an interrupted entrance
        // leaves no lasting shift.
        layer.node->position.y = layer.restY - layer.drop;
    }
    FillGaps(true);
    if (slow) co_await Seconds(0.3f);

    Tween last;
    for (const Layer& layer : parallax)
        last = MoveY(layer.node, layer.restY, layer.seconds * (slow ? 1.05f : 0.35f)).Ease(Ease::OutQuart);
    co_await last;
    FillGaps(false);
}

/// What shows between the layers while they are apart.
void UI_StoreWidgets::FillGaps(bool on) {
    skyBG->SetActive(on);
    for (const Ref<Sprite>& meadow : meadows) meadow->SetActive(on);
}

void UI_StoreWidgets::UnlockStoreVisuals() {
    // Reads the lock from the record again, so the record must already be unlocked.
    SetupStore(myStore);
    PlaySfx(Enums::SoundClips::StallOpen);
}

void UI_StoreWidgets::TutorialOpen() {
    // Set by hand, as the record is not consulted here; the cloud tint below depends on it.
    isLocked = false;
    StoreSprite->SetSprite("store_00_00");
    ShadeStall(true);
    Tint(StoreSprite, ColorList::Bleach, Color::White, 0.3f);
    ClosedUI->SetActive(true);
    LockedSign->SetActive(false);
    LockedProps->SetActive(false);
    ShowSideProps();
    ShowIngredients(false);

    // Fades into the night look that UpdateStatus would set at once. A later UpdateStatus stops
    // these fades through SetTint.
    for (const Ref<Sprite>& sprite : DayNightObjs) TintTo(sprite, Color::White, 0.5f);
    for (const Ref<Sprite>& sprite : ToDarkenObjs)
        TintTo(sprite, sprite == grassTop ? kMoonlit : ColorList::OffNightColor, 0.5f);
    UpdateCloudsColor(false);

    StoreManager::Instance->DisableBossPacer();
    AnimateOpening(false);
    PlaySfx(Enums::SoundClips::VictoryShimmer);
}
