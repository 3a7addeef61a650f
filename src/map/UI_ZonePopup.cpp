/*
 * Sets up the world map and runs its two carousels, one of islands and one of chapter pages. Start
 * builds both, then connects the buttons and events, and then paints the campaign and resets the
 * view. Each carousel's centerer reports the node that reached the middle, and the handler updates
 * the selection, the sound and the tray of dots. Both carousels share that tray, and chaptersState
 * keeps the islands from writing to it while the pages are up. During a drag a sequence moves the
 * islands by hand, and UpdateCenteredIsland puts them back afterwards.
 */
#include "map/UI_ZonePopup.h"

#include "app/StateManager.h"
#include "battle/fight/LevelManager.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "data/Tuning.h"
#include "map/UI_ChapterPage.h"
#include "profile/ProfileSignals.h"
#include "profile/UserProfile.h"

using Enums::ScreenState;
using Enums::SoundClips;
using Enums::StageType;

REGISTER_COMPONENT(UI_ZonePopup);

namespace {

constexpr Color kIdleDotColor = Color::Bytes(98, 77, 148);
/// What the select button gives up to the light and dark switch beside it.
constexpr float kSelectButtonDarkModeOffset = 2 * 50;
/// The share of a drag by which the neighbouring islands lag behind it.
constexpr float kDragParallax = 0.125f;

} // namespace

bool UI_ZonePopup::IsUnlocked(StageType stage) {
    return std::ranges::count(UserProfile::UnlockedStages(), stage) > 0;
}

const std::vector<Color>& UI_ZonePopup::TitleColors() const {
    return StateManager::DarkMode ? titleColorsDark : titleColors;
}

void UI_ZonePopup::SetAlphaNow(NodeArg node, float alpha) {
    // Only the colour channel is stopped, and Slide stops only the transform channel, so a node
    // can fade and slide at the same time.
    Tweens::Kill(node, Channel::Color);
    node->SetAlpha(alpha);
}

Tween UI_ZonePopup::Slide(NodeArg node, float y, float seconds, Ease ease) {
    Tweens::Kill(node, Channel::Transform);
    return MoveY(node, y, seconds).Ease(ease);
}

void UI_ZonePopup::Start() {
    SetupHelper();
    // The islands must exist before ShowCampaign runs, as it paints whatever is in the list and
    // would do nothing with an empty one.
    CreateStages();
    CreateChapters();
    RegisterButtons();
    Subscribe();
    ShowCampaign();
    UpdateSelectBG(true);
    ResetToIslandView();
    ResetRefreshConfirmation();
    mainScroller->scrollable = false;
}

void UI_ZonePopup::CreateStages() {
    islands = Core::Duplicate(Child<MapIsland>("islandNode"), Tuning::MaxStages, true);
    for (int i = 0; i < std::ssize(islands); ++i) {
        MapIsland& island = *islands[i];
        island.GetNode().name = ToString(StageType{i});
        // Half a screen apart at the carousel's double scale.
        island.GetNode().position.x = i * Screen::Width() / 2;
        // The index is captured by value, because the click comes long after the loop variable is
        // gone.
        island.sprite->clicked.Subscribe(this, [this, i] { IslandClicked(i); });
        // The percentage joins the nodes that are shown only with the islands.
        OnOffMainObjs.push_back(island.percentageLabel->Parent());
    }
    islandCenterer->centred.Subscribe(this, &UI_ZonePopup::UpdateCenteredIsland);
    mainScroller->dragStarted.Subscribe(this, [this] { Run(UpdateIslandDrag()); });
}

void UI_ZonePopup::CreateChapters() {
    allChapters = Core::Duplicate(Child<UI_ChapterPage>("levelStars"), Tuning::ChaptersPerStage, true);
    for (int i = 0; i < std::ssize(allChapters); ++i) {
        // Names count from one and InitChapter from zero: the first page is "chapter1" with index
        // 0.
        allChapters[i]->GetNode().name = fmt::format("chapter{}", i + 1);
        allChapters[i]->InitChapter(i);
        allChapters[i]->SetActive(false);
    }
    chapterCenterer->centred.Subscribe(this, &UI_ZonePopup::UpdateCenteredChapter);
}

void UI_ZonePopup::RegisterButtons() {
    RegisterButton(backButton, &UI_ZonePopup::BackClicked);
    RegisterButton(Child("returnButton"), &UI_ZonePopup::ReturnClicked);
    for (const Ref<Node>& button : {mainButton, playButton, playHideButton})
        RegisterButton(button, &UI_ZonePopup::MainClicked);
    RegisterButton(teamButton, &UI_ZonePopup::OnTeamClicked);
    RegisterButton(Child("raidButton"), &UI_ZonePopup::OnLootClicked);
    RegisterButton(Child("refreshButton"), &UI_ZonePopup::RefreshLoot);
    RegisterButton(Child("refreshButton2"), &UI_ZonePopup::RefreshLootSecondary);
    RegisterButton(Child("collectButton"), &UI_ZonePopup::OnCollectClicked);
}

void UI_ZonePopup::Subscribe() {
    Events& events = *Events::Instance;
    events.UI_On_Team.Subscribe(this, &UI_ZonePopup::OnTeam);
    events.UI_On_Zone.Subscribe(this, &UI_ZonePopup::OnZonePopup);
    events.UI_On_HeroDetails.Subscribe(this, [this](bool on, HeroPtr) { OnHeroDetails(on); });
    events.UI_On_Levels.Subscribe(this, &UI_ZonePopup::OnLevels);
    events.UI_On_LevelDetails.Subscribe(this, &UI_ZonePopup::OnLevelDetails);
    events.UI_On_Chests.Subscribe(this, &UI_ZonePopup::OnShopOrChests);
    events.UI_On_Shop.Subscribe(this, &UI_ZonePopup::OnShopOrChests);
    events.UI_On_DarkMode.Subscribe(this, &UI_ZonePopup::OnDarkMode);
    events.UI_On_Amulets.Subscribe(this, [this](bool on, Enums::HeroClass) { OnAmulets(on); });
    events.UI_On_ItemPopup.Subscribe(this, &UI_ZonePopup::OnItemDetails);
    events.UI_On_Lobby.Subscribe(this, &UI_ZonePopup::OnLobby);
    ProfileSignals::EnergyChanged.Subscribe(this, &UI_ZonePopup::CheckForEnergyLabelColor);
    ProfileSignals::GemsChanged.Subscribe(this, &UI_ZonePopup::CheckForGemLabelColor);
}

void UI_ZonePopup::ShowCampaign() {
    const bool dark = StateManager::DarkMode;
    backdrop->SetSprite(dark ? "map_sky_dark" : "map_sky");
    for (const Ref<Sprite>& plank : barPlanks) plank->SetSprite(dark ? "bar_dark" : "bar");
    starCountIcon->SetSprite(dark ? "star_node_dark" : "star_node");
    starCountLabels->SetText(std::to_string(UserProfile::StarCount()));
    for (int i = 0; i < std::ssize(islands); ++i) islands[i]->Show(StageType{i});
}

void UI_ZonePopup::OnDarkMode() {
    ShowCampaign();
    // Takes the unlocked stages to run on from the first without a gap, so three of them give
    // index 2. An empty list would give -1 and is raised to the first stage.
    const int last = std::max(0, static_cast<int>(UserProfile::UnlockedStages().size()) - 1);
    // With more stages unlocked than there are islands, the map is repainted but the current stage
    // and the centring stay as they were.
    if (last >= std::ssize(islands)) return;
    LevelManager::CurrentStage = StageType{last};
    CentreOn(StageType{last}, false);
}

void UI_ZonePopup::UpdateSelectBG(bool on) {
    const float cut = on && UserProfile::IsDarkModeUnlocked() ? kSelectButtonDarkModeOffset : 0;
    // The width is worked out from the stored original, so repeated calls do not keep shrinking
    // the button. Its face and shadow need the same width.
    for (const Ref<Node>& part : {mainButton, mainButton->Child("face"), mainButton->Child("shadow")})
        part->SetWidth(selectBG_width - cut);
    // Moving by half the cut keeps the left edge in place: a button 100 narrower shifts 50 to the
    // left, and all the room appears on its right.
    mainButton->position.x = selectButtonX - cut / 2;
    LockedNode->position.x = mainButton->position.x;
}

void UI_ZonePopup::CentreOn(StageType stage, bool atOnce) {
    const NodeArg island = islands.at(ToInt(stage));
    // Read before the move, which may change the answer.
    const bool isCentred = islandCenterer->Centred() == island;
    atOnce ? islandCenterer->JumpTo(island) : islandCenterer->CenterOn(island);
    // The island is already in the middle, so the update is run directly and does not wait for the
    // centerer to report a change.
    if (isCentred) UpdateCenteredIsland(island);
}

void UI_ZonePopup::UpdateCenteredIsland(Ref<Node> centred) {
    const int index = static_cast<int>(std::ranges::find(islands, centred->Get<MapIsland>()) - islands.begin());
    // The search found no such island, so focus and leans stay as they are.
    if (index == std::ssize(islands)) return;
    // Compared before FocusedStage is overwritten below, so centring the same island again is
    // silent.
    if (StateManager::ScreenState == ScreenState::Zone && FocusedStage != StageType{index})
        PlayVariedSfx(SoundClips::SlideSoft);

    // Wider screens lean the neighbours further in. In light mode a width of 640 gives 80, and
    // 1010 gives 370 / 3.7 + 80 = 180.
    const int offset = RoundToInt((Screen::Width() - 640) / 3.7f) + (StateManager::DarkMode ? 66 : 80);
    for (int i = 0; i < std::ssize(islands); ++i) {
        Tweens::Kill(islands[i]->moverX);
        // Islands to the left of the centre move right and those to the right move left, so both
        // sides close in on the middle one, which returns to 0.
        MoveX(islands[i]->moverX,
              i == index  ? 0
              : i < index ? offset
                          : -offset,
              0.5f)
            .Ease(i == index ? Ease::OutExpo : Ease::OutQuint);
    }
    FocusedStage = StageType{index};
    // Under the chapter pages the dots count chapters.
    if (!chaptersState) UpdateTrayNode(index);
    // Reads FocusedStage, so it has to follow the assignment above.
    if (StateManager::ScreenState == ScreenState::Zone) ShowFocusedStageButton();
}

void UI_ZonePopup::ShowFocusedStageButton() {
    const bool unlocked = IsUnlocked(FocusedStage);
    // Both nodes are faded on every call, so exactly one of them ends up visible.
    FadeTo(SelectBtNode, unlocked ? 1 : 0, 0.1f);
    FadeTo(LockedNode, unlocked ? 0 : 1, 0.1f);
}

/// While the carousel is dragged, the island that is pulled in gives up its lean towards the middle.
Sequence UI_ZonePopup::UpdateIslandDrag() {
    // The finger's start and the leans are recorded once. Each frame is worked out from them, so
    // nothing adds up from frame to frame.
    const float startX = Input::Position().x;
    std::vector<float> leans;
    for (const Ref<MapIsland>& island : islands) leans.push_back(island->moverX->position.x);

    while (Input::IsHeld()) {
        const float lag = (Input::Position().x - startX) * kDragParallax;
        for (size_t i = 0; i < islands.size(); ++i) {
            float& x = islands[i]->moverX->position.x;
            // A lean of 80 under a drag of 160 to the right becomes 80 - 20 = 60, and from 640 on
            // it stays at 0 without crossing over. On the other side -80 grows to -100. An island
            // whose lean is under one pixel, such as the centred one, is left alone.
            if (TruncateToInt(x) != 0)
                x = leans[i] > 0 ? std::max(0.0f, leans[i] - lag) : std::min(0.0f, leans[i] - lag);
        }
        co_await NextFrame();
    }
    // A drag that ends on the island it began on centres no other, so the leans are restored here.
    if (StateManager::ScreenState == ScreenState::Zone) UpdateCenteredIsland(islandCenterer->Centred());
}

void UI_ZonePopup::IslandClicked(int index) {
    // Only the centred island reacts, and not while the intro runs. A tap on a locked one is
    // dropped without a sound.
    if (StageType{index} != FocusedStage || clicked || StateManager::ScreenState != ScreenState::Zone) return;
    if (!IsUnlocked(FocusedStage)) return;
    PunchScale(islands[index]->sprite, 0.3f, 0.2f, 1);
    PlaySfx(SoundClips::Click);
    // Takes the same path as the main button, so both ways into a stage behave alike.
    MainClicked();
}

void UI_ZonePopup::ToggleIslandsColliders(bool state) {
    for (const Ref<MapIsland>& island : islands) island->sprite->collider.enabled = state;
}

void UI_ZonePopup::UpdateCenteredChapter(Ref<Node> centred) {
    const Ref<UI_ChapterPage> page = centred->Get<UI_ChapterPage>();
    // No page is selected at first, so the first centring also plays the sound. A repeat for the
    // same page only refreshes it and the dots.
    if (page != selectedChapter) {
        PlayVariedSfx(SoundClips::SlideSoft);
        if (selectedChapter) selectedChapter->SetCentred(false);
    }
    selectedChapter = page;
    page->SetCentred(true);
    UpdateTrayNode(static_cast<int>(std::ranges::find(allChapters, page) - allChapters.begin()));
}

void UI_ZonePopup::UpdateTrayNode(int index) {
    for (int i = 0; i < std::ssize(trayNodes); ++i) {
        const Ref<Node>& dot = trayNodes[i];
        // An index beyond the last dot lights none of them.
        dot->color = i == index ? Color::White : kIdleDotColor.WithAlpha(IsUnlocked(StageType{i}) ? 1 : 0.5f);
        // Settles a punch still under way, so the next one starts from the dot's normal size.
        Tweens::Complete(dot);
        if (i == index) PunchScale(dot, 1, 0.3f, 4, 0.5f);
    }
}

void UI_ZonePopup::ShowTutorial_02_SelectLevel(bool value) {
    // Until a chapter has been centred there is no page to pass this on to.
    if (selectedChapter) selectedChapter->ShowTutorial_02_SelectLevel(value);
}

void UI_ZonePopup::HideReturnButtons() {
    returnBar->SetAlpha(0);
    // Stops a running fade first, which could otherwise bring the button back to full strength.
    SetAlphaNow(backButton, 0.2f);
}
