/*
 * Fills the popup from `LevelDrop`, or from the selected stall when that is `None`, and lists the
 * matching levels stage by stage. `Start` measures the panel as laid out, then writes the header
 * and has `OnDarkMode` build the list, since `FitPanel` needs those measurements. A change of dark
 * mode rebuilds list and notes but leaves the header alone. The `UI_On_ItemPopup` event runs the
 * intro or the outro, and the close button works out which screen to go back to.
 */
#include "heroes/items/UI_ItemPopup.h"

#include "app/StateManager.h"
#include "app/darkmode/UI_DarkModeButton.h"
#include "app/lobby/UI_MainScreen.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "battle/fight/LevelManager.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "data/tables/LevelDB.h"
#include "engine/services/Localization.h"
#include "heroes/collection/UI_AmuletPopup.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/details/UI_CharacterInfo.h"
#include "map/UI_StarNode.h"
#include "map/UI_ZonePopup.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/TownRules.h"
#include "town/UI_Store.h"
#include "town/UI_StorePopup.h"

using Enums::ScreenState;

REGISTER_COMPONENT(UI_ItemPopup);

namespace {

constexpr int titleGapY = 84;
constexpr int nodeGapY = 100;
/// Left under the last level of a short list.
constexpr float kListFoot = 24;

// Needs a selected store that has its data, as both pointers are followed unchecked.
StoreData& SelectedStall() {
    return *StoreManager::SelectedStore()->Data;
}

} // namespace

void UI_ItemPopup::Start() {
    Events::Instance->UI_On_ItemPopup.Subscribe(this, &UI_ItemPopup::OnItemPopup);
    Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_ItemPopup::OnDarkMode);
    RegisterButton(Child("closeButton"), &UI_ItemPopup::OnCloseClicked);
    // The resting place includes the screen margin, and the hidden one lies 150 below it. Both are
    // worked out once, before the intro moves the button.
    buttonPos = ButtonNode->position + Vec2(0, iPhoneXAutoOffset::Margin());
    buttonPosOut = buttonPos - Vec2(0, 150);

    // These sizes are taken before the first `FitPanel`, which works from them each time. Measured
    // later, they would already be shortened.
    for (const char* name : {"border", "frame", "well"}) {
        const Ref<Node> node = Child(name);
        shortened.push_back({node, node->Height(), node->position.y});
    }
    listViewHeight = Scroller->GetNode().Height();

    // Decided once, before the header and the list, which both branch on it.
    isIngredient = LevelDrop == Enums::LevelDrop::None;
    isIngredient ? ShowBubbles() : ShowItem();
    OnDarkMode(StateManager::DarkMode);
    UI_ZonePopup::Instance->ToggleIslandsColliders(false);
    // The popup may start after its event was sent, so the current screen state stands in for it.
    // If the state has already moved on, this goes straight to the outro.
    OnItemPopup(StateManager::ScreenState == ScreenState::ItemDetails, LevelDrop);
}

// `callquits` lets the outro run once, however often the event says off. The drop in the event is
// ignored, because `LevelDrop` holds it.
void UI_ItemPopup::OnItemPopup(bool on, Enums::LevelDrop) {
    if (on)
        Run(AnimateIntro());
    else if (!std::exchange(callquits, true))
        Run(AnimateOutro());
}

void UI_ItemPopup::OnDarkMode(bool on) {
    SetupLevels();
    Child<Sprite>("frame")->SetSprite(on ? "StoneBGframeDark" : "StoneBGframe");
    Child<Sprite>("well")->SetSprite(on ? "inset_dark" : "inset");
}

// The header

void UI_ItemPopup::ShowBubbles() {
    BubbleScreenWasLoaded = true;
    UI_MainScreen::StateOrigin = ScreenState::ItemDetails;
    ShowHeader(TownRules::BubbleSprite(SelectedStall()), LanguageManager::Get("level_levelselect"),
               UserProfile::GetBubbles(SelectedStall().Type), "confirm_pop_enemydesc");
}

void UI_ItemPopup::ShowItem() {
    const std::string id = ToString(LevelDrop);
    // A token's drop value doubles as the hero's index, so the name, the colours and the count
    // come from the hero's record.
    if (Enums::IsDropToken(LevelDrop)) {
        const HeroPtr hero = HeroDB::GetData(ToInt(LevelDrop));
        HeroLooks::Paint(*itemNameLabels, hero->TileType);
        return ShowHeader(Enums::CheckForDarkTokenSpriteName(id),
                          LanguageManager::Get("finder_pop_tokenname", {hero->DisplayName()}),
                          UserProfile::GetTokens(hero->Index), "finder_pop_tokens");
    }
    const bool gemstone = Enums::IsDropMaterial(LevelDrop);
    // A spice is named by what follows the last underscore of its id, so "a_b_c" gives the key
    // "c". Without an underscore `rfind` returns `npos`, which plus 1 is 0, and the whole id is
    // the key.
    const std::string key = gemstone ? Enums::GetMaterialName(LevelDrop) : id.substr(id.rfind('_') + 1);
    ShowHeader(id, LanguageManager::Get(key), UserProfile::GetRecipeItem(LevelDrop),
               gemstone ? "" : "finder_pop_spices");
}

void UI_ItemPopup::ShowHeader(std::string sprite, std::string name, int owned, std::string_view infoKey) {
    itemSprite->ShowAtNativeSize(std::move(sprite));
    itemNameLabels->SetText(Localization::ToUpper(name));
    Child<Label>("itemCountLabel")->SetText(LanguageManager::Get("finder_pop_youhave_count", {owned}));
    // An empty key keeps the text that the label already has.
    if (!infoKey.empty()) Child<Label>("infoLabel")->SetText(LanguageManager::Get(infoKey));
}

// The list

void UI_ItemPopup::SetupLevels() {
    list->DestroyChildren();
    int levels = 0;
    float y = 0;
    for (const auto& [stage, nodes] : isIngredient ? LevelDB::GetNodesByBubbleIngredient(SelectedStall().Type)
                                                   : LevelDB::GetNodesByDrop(LevelDrop)) {
        // A stage without levels gets no title, so it takes no height either.
        if (nodes.empty()) continue;
        AddStageTitle(stage, y - titleGapY / 2);
        y -= titleGapY;
        for (const LevelNodePtr& record : nodes) {
            const Ref<Node> node = nodeModel->Clone(list);
            node->name = "node";
            node->position.y = y - nodeGapY / 2;
            node->SetActive(true);
            node->Require<UI_StarNode>()->UpdateNode(record, isIngredient);
            y -= nodeGapY;
            ++levels;
        }
    }
    ShowNotes(levels);
    FitPanel(-y, levels);
    // Compared after `FitPanel`, which may just have changed the scroller's height. A shortened
    // view is 24 taller than its list and so does not scroll.
    Scroller->scrollable = -y > Scroller->GetNode().Height();
    Scroller->SetOffset(0);
}

void UI_ItemPopup::FitPanel(float listHeight, int levels) {
    // With no level, the well holds a note of where else to look, which needs all of it.
    const float spare = levels == 0 ? 0 : std::max(0.0f, listViewHeight - listHeight - kListFoot);
    // Each part is reset from its stored size, so repeated calls do not add up. Heights are set
    // before scaling, hence the division: with 200 to spare and a scale of 2, the node loses 100
    // of its own height, which shows as 200. Moving it up by half of the 200 keeps the top edge in
    // place.
    for (const auto& [node, height, y] : shortened) {
        node->SetHeight(height - spare / node->scale.y);
        node->position.y = y + spare / 2;
    }
    Scroller->GetNode().SetHeight(listViewHeight - spare);
}

void UI_ItemPopup::AddStageTitle(Enums::StageType stage, float y) {
    const Ref<Node> title = titleModel->Clone(list);
    title->position.y = y;
    title->SetActive(true);

    const Ref<Sprite> banner = title->Child<Sprite>("stageBanner");
    banner->SetAtlas(StateManager::DarkMode ? "bannerAtlasDark" : "bannerAtlas");
    banner->SetSprite(fmt::format("banner_{:02}_00", ToInt(stage)));

    const Ref<Label> name = title->Child<Label>("stageLabels");
    const std::vector<Color>& colors = UI_ZonePopup::Instance->TitleColors();
    name->SetText(LevelManager::GetStageName(stage, StateManager::DarkMode));
    // The colour table has three entries for each stage, of which the title uses the first two.
    // Stage 2 reads entries 6 and 7. `at` throws if the table is too short for the stage.
    name->color = colors.at(3 * ToInt(stage));
    name->shadowColor = colors.at(3 * ToInt(stage) + 1);
}

// The notes do not depend on each other. A gold material counts as found only in chests once dark
// mode is unlocked, and this also keeps the dark mode note away. The chest note itself needs an
// empty list.
void UI_ItemPopup::ShowNotes(int levels) {
    const bool onlyInChests = UserProfile::IsDarkModeUnlocked() && AmuletDB::IsMaterialGold(LevelDrop);
    Child("chestsOnlyLabel")->SetActive(levels == 0 && onlyInChests);
    Child("darkModeOnlyLabel")->SetActive(Enums::IsDropMaterial(LevelDrop) && !StateManager::DarkMode && !onlyInChests);
    Child("lightModeOnlyLabel")->SetActive(Enums::IsDropSpice(LevelDrop) && StateManager::DarkMode);
}

// Coming and going

ScreenState UI_ItemPopup::ReturnState() const {
    if (UI_AmuletPopup::Instance) return ScreenState::Amulets;
    if (isIngredient) return ScreenState::MainLobby;
    if (UI_StorePopup::Instance) return ScreenState::Stall;
    // The hero details keep their last hero long after they have closed.
    if (OpenedFrom == ScreenState::HeroDetails && UI_CharacterInfo::Data) return ScreenState::HeroDetails;
    return UI_HeroesPopup::Instance ? ScreenState::Heroes : ScreenState::MainLobby;
}

void UI_ItemPopup::OnCloseClicked() {
    // Drops taps while another screen is current, so that a late tap cannot navigate a second
    // time. The next check holds the tap back while the dark mode button is still animating.
    if (StateManager::ScreenState != ScreenState::ItemDetails) return;
    if (UI_DarkModeButton::Instance && !UI_DarkModeButton::Instance->IsAnimDone()) return;

    const ScreenState target = ReturnState();
    StateManager::GoTo(target);
    if (target == ScreenState::MainLobby) UI_ZonePopup::Instance->ResetIslandsAndAll();
}

Sequence UI_ItemPopup::AnimateIntro() {
    // A fade left running would go on changing the alpha that is set to 0 here. Everything after
    // the short wait starts together, as nothing waits between the tweens.
    Tweens::Kill(fader);
    fader->SetAlpha(0);
    ButtonNode->position = buttonPosOut;
    co_await Seconds(0.1f);

    FadeTo(fader, 1, 0.25f).Ease(Ease::InQuint);
    PunchScale(fader, 0.07f, 0.4f, 1, 0.5f);
    AnimatorNode->position.y = -150;
    MoveY(AnimatorNode, 0, 0.65f).Ease(Ease::OutQuint);
    itemSprite->SetScale(0.75f);
    ScaleTo(itemSprite, 1, 0.9f).Ease(Ease::OutElastic);
    Flash(itemSprite, 2, 0.6f);
    Fade(border, 1, 0, 0.5f).Ease(Ease::InQuad);
    MoveTo(ButtonNode, buttonPos, 0.3f).Ease(Ease::OutBack);
}

Sequence UI_ItemPopup::AnimateOutro() {
    co_await Seconds(0.05f);
    MoveTo(ButtonNode, buttonPosOut, 0.2f).Ease(Ease::InQuint);
    co_await Seconds(0.05f);
    // Comes 0.05 seconds into the button's slide of 0.2 seconds, without waiting for its end.
    QuitPopup();
}
