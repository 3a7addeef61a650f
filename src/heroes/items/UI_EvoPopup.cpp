/*
 * Builds the page of the item in SelectedEvo and hands control back when it closes. Start fills in
 * the item, the stall and the heroes before AnimateEntrance brings the page in. BackClicked gives
 * the top bar the state that Start had saved in hudAvailable and tells the store or evolution
 * popup, whichever is there, that the player returns.
 */
#include "heroes/items/UI_EvoPopup.h"

#include "app/lobby/UI_HUD.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "data/ColorList.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "data/tables/HeroDB.h"
#include "data/tables/StoreDB.h"
#include "engine/services/Localization.h"
#include "engine/ui/ScrollView.h"
#include "heroes/details/UI_EvolutionPopup.h"
#include "heroes/items/UI_ToolTipWidget.h"
#include "profile/UserProfile.h"
#include "town/UI_StorePopup.h"

REGISTER_COMPONENT(UI_EvoPopup);

namespace {

constexpr std::string_view youHaveColor = "[B6B0D5FF]";
constexpr int miniHeroGapX = 100;
constexpr int kHeroesThatFit = 5;

} // namespace

void UI_EvoPopup::Start() {
    // Leaves before Instance is set and the top bar is locked, so a popup without an item has
    // nothing to undo.
    if (SelectedEvo == Enums::Evos::None) return Destroy();
    Instance = this;
    hudAvailable = std::exchange(UI_HUD_widget::_Available, false);
    UI_HUD::Instance->ShowAllTops();

    RegisterButton(Child("BackButton"), &UI_EvoPopup::BackClicked);
    buttonPos = ButtonAnchor->position + Vec2(0, iPhoneXAutoOffset::Margin());
    // The button waits 150 below its place; AnimateEntrance brings it up and BackClicked sends it
    // down again.
    ButtonAnchor->position = buttonPosOff = buttonPos - Vec2(0, 150);

    // The items run through the five colours in turn, so the remainder gives the colour: value 7
    // has colour 2. A new item must keep to that order.
    const auto colour = static_cast<Enums::TileType>(ToInt(SelectedEvo) % 5);
    ShowItem(colour);
    ShowStall(colour);
    CreateMiniHeroes();
    Child<UI_ToolTipWidget>("Tooltip")->SetupToolTip(LanguageManager::Get("evo_tooltip"));
    Run(AnimateEntrance());
}

void UI_EvoPopup::ShowItem(Enums::TileType colour) {
    const Ref<Label> name = Child<Label>("EvoNameLabels");
    name->SetText(Enums::GetEvoName(SelectedEvo));
    HeroLooks::Paint(*name, colour);
    Border->color = name->color;
    EvoSprite->ShowAtNativeSize(ToString(SelectedEvo));
    Child<Label>("EvoCountLabels")
        ->SetText(fmt::format("{}{}[-]", youHaveColor,
                              LanguageManager::Get("finder_pop_youhave_count",
                                                   {fmt::format("{}{}[-]", ColorList::GetFontString(colour, true),
                                                                UserProfile::GetEvo(SelectedEvo))})));
}

void UI_EvoPopup::ShowStall(Enums::TileType colour) {
    const StoreDB::StoreDataRaw* stall = StoreDB::GetStoreDataRaw(StoreDB::GetStallByEvo(SelectedEvo));
    if (!stall) return Log::Warning("stallType = NONE. Is the Evo available from any stall?");

    // For stage 2 and index 13 this gives store_02_03_mini.
    Child<Sprite>("MiniStallSprite")
        ->ShowAtNativeSize(fmt::format("store_{:02}_{:02}_mini", ToInt(stall->Stage), stall->Index % 5));
    const Ref<Label> name = Child<Label>("MiniStallLabels");
    name->SetText(Localization::ToUpper(LanguageManager::Get(stall->NameKey)));
    HeroLooks::Paint(*name, colour);
}

void UI_EvoPopup::CreateMiniHeroes() {
    const std::vector<int> heroes = HeroDB::GetListOfHeroesByEvo(SelectedEvo);
    const Ref<ScrollView> row = Child<ScrollView>("Scroller");
    const Ref<Node> model = row->GetNode().Child("miniHero");
    row->scrollable = heroes.size() > kHeroesThatFit;

    // Centres the row: three heroes stand at -100, 0 and 100. With more than five the start stays
    // at -200 and the rest run on to the right, where scrolling reaches them.
    float x = -miniHeroGapX * (std::min<int>(heroes.size(), kHeroesThatFit) - 1) / 2.0f;
    for (const int index : heroes) {
        const HeroPtr hero = HeroDB::GetData(index);
        const Ref<Node> mini = model->Clone();
        mini->position.x = std::exchange(x, x + miniHeroGapX);
        mini->Child<Label>("MiniHeroLabel")->SetText(Localization::ToUpper(hero->DisplayName()));
        const Ref<Sprite> sprite = mini->Child<Sprite>("MiniHeroSprite");
        sprite->ShowAtNativeSize(hero->StandingSprite());
        // A hero not yet unlocked is a faint silhouette without a shadow.
        sprite->color = hero->IsUnlocked() ? Color::White : Color::Black.WithAlpha(0.3f);
        const Ref<Sprite> shadow = mini->Child<Sprite>("MiniHeroSpriteShadow");
        if (hero->IsUnlocked())
            shadow->ShowAtNativeSize(hero->StandingSprite());
        else
            shadow->SetAlpha(0);
    }
    // The model is only there to be cloned and would otherwise show as one hero too many.
    model->SetActive(false);
}

Sequence UI_EvoPopup::AnimateEntrance() {
    PlaySfx(Enums::SoundClips::ClickSmall);
    EvoSprite->SetScale(0);
    co_await NextFrame();

    MoveTo(ButtonAnchor, buttonPos, 0.4f).Ease(Ease::OutQuart);
    ScaleTo(EvoSprite, 1, 0.7f).Ease(Ease::OutElastic);
    Flash(EvoSprite, ColorList::Bleach, 1).Ease(Ease::OutQuart);
    FadeTo(Blackout, 1, 0.5f);
    FadeTo(Fader, 1, 0.15f);
    PunchScale(Fader, 0.1f, 0.3f);
    Fade(Border, 1, 0, 1.2f);
}

void UI_EvoPopup::BackClicked() {
    // A second tap during the closing animation would call ReturnFromEvoScreen again.
    if (std::exchange(clicked, true)) return;
    UI_HUD_widget::_Available = hudAvailable;
    if (UI_StorePopup::Instance) UI_StorePopup::Instance->ReturnFromEvoScreen();
    if (UI_EvolutionPopup::Instance) UI_EvolutionPopup::Instance->ReturnFromEvoScreen();
    MoveTo(ButtonAnchor, buttonPosOff, 0.1f).Ease(Ease::InQuart);
    QuitPopup();
}
