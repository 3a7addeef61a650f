/*
 * Shows one stall's page from its StoreData. InitStore comes first: it takes the record,
 * subscribes to events, measures the layout and ends in UpdateStatus. UpdateStatus derives State
 * from the record, refreshes lock, stars and bubbles, hides what belongs to the stages and shows
 * the one that applies. It is also the handler of an event, so it has to bear being run at any
 * time and repeatedly.
 */
#include "town/UI_Store.h"

#include "app/StateManager.h"
#include "app/lobby/UI_MainScreen.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "engine/services/Localization.h"
#include "fx/AnimationList.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/TownRules.h"

REGISTER_COMPONENT(UI_Store);

namespace {

constexpr Color checkColor{0.4745098f, 0.84313726f, 0.65882355f, 1};
constexpr Color nopeColor{0.8f, 0.35686275f, 0.34117648f, 1};
constexpr Color outlineColor{0.16470589f, 0.16862746f, 0.20784314f, 1};
constexpr Color kDarkPanel{0.75f, 0.75f, 0.8f, 1};

/// Ends a fade, so that it cannot undo the change.
void SetAlphaNow(const Ref<Node>& node, float alpha) {
    Tweens::Kill(node, Channel::Color);
    node->SetAlpha(alpha);
}

} // namespace

void UI_Store::InitStore(StorePtr data, Ref<UI_StoreButton> button) {
    // Without data the page is hidden and nothing is subscribed, so no event reaches a stall whose
    // Data is empty.
    if (!data) return UINode->SetActive(false);
    Data = std::move(data);
    MyButton = std::move(button);
    // A locked stall has no sale, so a start time left in its record is cleared before the stage
    // is worked out.
    if (Data->IsLocked() && Data->StartingTime() != DateTime()) Data->SetStartingTime({});

    Events::Instance->UI_On_QuickLoot.Subscribe(this, &UI_Store::UpdateStatus);
    Events::Instance->UI_On_Stall.Subscribe(this, &UI_Store::OnStallPopup);
    Events::Instance->UI_On_DarkMode.Subscribe(this, &UI_Store::UpdateUIDarkness);
    RegisterTaps();
    forceClick = false;

    storeUIY = UINode->position.y;
    starPos = GetNode().ToScreen().Inverse().Apply(StarProgress->ScreenPosition());
    // The bar has to be at full width when this is read, since UpdateBar scales to it and changes
    // the width from then on.
    fullbar = ProgressBar->Width();

    // The widgets are set up before the banner and the queue, which are both handed them; the
    // banner finds its stall through them.
    storeWidget->SetupStore(this);
    EvoFeedback->SetupEvoTopWidget(Data->EvoDrop(), Data->TileType(), storeWidget);
    queue->CreatePeasants(storeWidget);
    walkers->CreatePeasants(Data);

    NameLabels->SetText(Localization::ToUpper(LanguageManager::Get(Data->Name())));
    // Kept because ShowBubbles overwrites the label's colours and needs these to go back to.
    IngredientFontColor = IngredientLabels->color;
    IngredientFontColorSec = IngredientLabels->outlineColor;
    MiniSprite->ShowAtNativeSize(TownRules::MiniSprite(*Data));
    for (const Ref<Sprite>& icon : {IngredientIcon, IngredientIconUI})
        icon->ShowAtNativeSize(TownRules::BubbleSprite(*Data));
    ProgressBar->SetSprite(TownRules::ProgressBarSprite(Data->TileType()));
    TimerBG->color = ColorList::GetFontColor(Data->TileType(), 0.8f);
    // Room for six stars once the dark campaign is open, five before.
    StarProgressBG->SetWidth(UserProfile::IsDarkModeUnlocked() ? 216 : 180);
    PaintEvoButton();
    UpdateUIDarkness();
    UpdateStallNameLabels();
    UpdateUpgradeUI();
    UpdateStatus();
}

void UI_Store::RegisterTaps() {
    // These areas and the buttons below all lead to StoreClicked, so what a press does depends on
    // the stall's stage and not on where it lands. Only StorePopupButton goes straight to the
    // upgrade popup.
    for (const Ref<Node>& area : {Ref<Node>(storeWidget->StoreSprite), StatClickCollider, OpenNode, CloseNode})
        RegisterButton(area, &UI_Store::StoreClicked, false);
    for (const Ref<Node>& button : {ReadyButton, CollectButton, EvoButton})
        RegisterButton(button, &UI_Store::StoreClicked);
    RegisterButton(StorePopupButton, &UI_Store::OpenStorePopupUpgrade);
}

bool UI_Store::IsSelected() const {
    return StoreManager::SelectedStore() == this;
}

void UI_Store::PaintEvoButton() {
    const Color face = ColorList::GetFontColor(Data->TileType());
    const Color secondary = ColorList::GetSecondaryColor(Data->TileType());
    const Color volume = (secondary + face + Color::White) / 3;
    EvoButton->Child("face")->color = face;
    EvoButton->Child("shadow")->color = volume;
    EvoButton->Child<Sprite>("icon")->SetSprite(ToString(Data->EvoDrop()));
    EvoButtonNode->Child("EvoButtonGlow")->color = face.WithAlpha(0.3f);

    const Ref<Label> caption = EvoButton->Child<Label>("CollectEvoLabels");
    // Four parts white to one part face: a channel of 0.5 becomes (4 + 0.5) / 5 = 0.9.
    caption->color = (Color::White * 4 + face) / 5;
    caption->outlineColor = secondary;
    caption->shadowColor = volume;
}

void UI_Store::UpdateUIDarkness() {
    // A locked stall is not painted, as UpdateStatus hides its panel anyway. The colours are
    // needed once it is unlocked.
    if (Data->IsLocked()) return;

    const bool dark = StateManager::DarkMode;
    const Color pale = (Color::White * 4 + ColorList::GetFontColor(Data->TileType())) / 5;
    UIBackground->SetSprite(dark ? "StoneBGframeDark" : "StoneBGframe");
    PaintPanel(dark ? kDarkPanel : pale, dark ? Color::Grey : pale);
}

void UI_Store::PaintPanel(Color panel, Color button) {
    // The alpha is carried over because UpdateStatus uses it to dim the panel at night.
    UIBackground->color = panel.WithAlpha(UIBackground->Alpha());
    StarProgressBG->color = panel;
    StorePopupButtonFace->color = StorePopupButtonVol->color = button;
}

void UI_Store::UpdateStallNameLabels() {
    // A locked stall borrows the colours of LockedLabels for its name and goes without the
    // gradient.
    const bool locked = Data->IsLocked();
    NameLabels->gradient = !locked;
    NameLabels->color = locked ? LockedLabels->color : ColorList::GetFontColor(Data->TileType());
    NameLabels->outlineColor = locked ? LockedLabels->outlineColor : outlineColor;
    NameLabels->shadowColor = locked ? LockedLabels->outlineColor : ColorList::GetIdleColor(Data->TileType());
}

void UI_Store::UpdateUpgradeUI() {
    // Data is empty if InitStore was given none, so it is tested here.
    MiniSpriteArrow->SetActive(Data && Data->IsReadyToUpgrade());
}

// The lock is tested first, then whether a sale is on, then whether it is over. The answer is
// never EvoDropped or None, which the record does not express.
UI_Store::StoreStage UI_Store::StageOfRecord() const {
    if (Data->IsLocked()) return Data->IsReadyToUnlock() ? StoreStage::ToUnlock : StoreStage::Locked;
    if (!Data->IsOpen()) return StoreStage::Closed;
    return Data->IsDone() ? StoreStage::ToCollect : StoreStage::Open;
}

void UI_Store::UpdateStatus() {
    // Dropped items are known only from State. Working the stage out afresh would lose them, so
    // EvoDropped stays until something else sets State.
    if (State != StoreStage::EvoDropped) State = StageOfRecord();
    ShowLock();
    ShowFigures();
    ShowBubbles();

    UIBackground->SetActive(Data->IsUnlocked());
    UIBackground->SetAlpha(Data->IsDay() ? 1 : 0.7f);
    StorePopupButton->SetAlpha(Data->IsLocked() ? 0 : 1);

    // The inauguration has the street to itself.
    if (State == StoreStage::ToUnlock && alreadyunlocked) return;
    // The stage methods mostly switch on just their own nodes, so those of the last stage have to
    // be hidden before.
    ResetStage();
    ShowStage();
    ShowTimeOfDay();
}

void UI_Store::ShowLock() {
    LockedCheckmark->SetActive(Data->IsLocked());
    if (Data->IsUnlocked()) return;

    // ToUnlock is a locked stall whose chapter is beaten: it gets the check mark, while Locked
    // gets the cross.
    const bool beaten = State == StoreStage::ToUnlock;
    LockedCheckmark->SetSprite(beaten ? "checkmark" : "nope");
    LockedCheckmark->color = beaten ? checkColor : nopeColor;
    // A stall opens with the chapter before its own: level index 8 asks for index 7, which reads
    // as chapter 3. Level index 0 asks for -1, which BeatChapterText turns into chapter 5 of the
    // first region.
    LockedDetailLabel->SetText(TownRules::BeatChapterText(Data->LevelIndex() - 1));
}

void UI_Store::ShowFigures() {
    ShowStars(Data->Stars());
    CollectButtonCoinLabels->SetText(Core::GroupThousands(Data->GetPayout()));
    storeWidget->ShowPayout();
}

void UI_Store::ShowStars(int stars) {
    StarProgress->Parent()->SetActive(Data->IsUnlocked());
    // A star count below 0 would make the width negative.
    StarProgress->SetWidth(std::max(0, stars) * starWidth);
}

void UI_Store::ShowBubbles() {
    // Two separate tests: `enough` colours only the count, `ready` the label around it. With 7
    // bubbles of 10 the 7 is red; with 12 of 10 the 12 is white. The "/10" keeps its own colour
    // either way.
    const bool ready = Data->IsReadyToOpen();
    const bool enough = Data->EnemyBubbles() >= Data->GetEnemyBubbleReq();
    const std::string text = fmt::format("[{}]{}[-][C3B4BAFF]/{}", enough ? "FFFFFF" : "FF0000", Data->EnemyBubbles(),
                                         Data->GetEnemyBubbleReq());
    for (const Ref<Label>& label : {IngredientLabels, IngredientLabelsUI}) {
        label->SetText(text);
        label->color = ready ? ColorList::GetFontColor(Data->TileType()) : IngredientFontColor;
        label->outlineColor = ready ? ColorList::GetIdleColor(Data->TileType()) : IngredientFontColorSec;
    }
}

void UI_Store::ResetStage() {
    for (const Ref<Node>& node : {OpenNode, CloseNode, ReadyNode, LockedNode, CollectNode, CloseSign,
                                  storeWidget->ClosedUI, storeWidget->ReadySign, storeWidget->OpenClock})
        node->SetActive(false);
    // These are hidden by alpha as well, so the stage that wants one has to raise its alpha again;
    // SetActive alone would leave it unseen.
    for (const Ref<Node>& node : {storeWidget->ReadyNode, CollectUI, ReadyNode}) SetAlphaNow(node, 0);
}

void UI_Store::ShowStage() {
    switch (State) {
    // UpdateStatus returns before this once alreadyunlocked is set, so a refresh during the
    // inauguration does not begin it again.
    case StoreStage::ToUnlock: return BeginInauguration();
    case StoreStage::ToCollect: return ShowToCollect();
    case StoreStage::Open: return ShowOpen();
    case StoreStage::Closed: return ShowClosed();
    case StoreStage::Locked: storeWidget->LockedSign->SetActive(true); return LockedNode->SetActive(true);
    case StoreStage::EvoDropped:
        // The items lie where the takings did: the collect node stays on, while the takings and
        // the sign are hidden.
        CollectNode->SetActive(true);
        storeWidget->ShowCollectionItems(false);
        return SetAlphaNow(storeWidget->signAlpha, 0);
    case StoreStage::None: return;
    }
}

void UI_Store::ShowToCollect() {
    // The hint to collect shows until the player's first collection is over.
    if (UI_MainScreen::Instance)
        UI_MainScreen::Instance->ShowTutorial_03_CollectGold(!UserProfile::IsFirstCollectStoreOver());
    CollectUI->SetAlpha(1);
    CollectNode->SetActive(true);
    storeWidget->ShowCollectionItems(true);
    storeWidget->UpdateCollectFont();
}

void UI_Store::ShowOpen() {
    // An upgrade goes straight from a heap of takings, or of items, to a new sale.
    storeWidget->ShowCollectionItems(false);
    SetAlphaNow(EvoButtonNode, 0);

    storeWidget->OpenClock->SetActive(true);
    OpenNode->SetActive(true);
    // This runs on every refresh during a sale, so the old timer is cancelled first; otherwise the
    // timers would pile up.
    CancelTimer();
    timerCoroutine = Run(UpdateTimers());
}

void UI_Store::ShowClosed() {
    const bool ready = Data->IsReadyToOpen();
    CloseSign->SetActive(true);
    // ResetStage has set both alphas to 0, so they are raised here along with switching the nodes
    // on. The closed nodes show in exactly the opposite case.
    for (const Ref<Node>& node : {ReadyNode, storeWidget->ReadyNode}) node->SetAlpha(ready ? 1 : 0);
    for (const Ref<Node>& node : {ReadyNode, storeWidget->ReadySign}) node->SetActive(ready);
    for (const Ref<Node>& node : {CloseNode, storeWidget->ClosedUI}) node->SetActive(!ready);
}

void UI_Store::ShowTimeOfDay() {
    const bool day = Data->IsDay();
    storeWidget->ShadeStall(!day);
    storeWidget->UpdateCloudsColor(day);
    storeWidget->UpdateDog();
    queue->ShowLineUp(day);
    walkers->ShowAnimals(!day);
}

void UI_Store::UpdateBar(float value) {
    // Finishes a swing still under way, so that the width read next is a resting one and not a
    // point in mid-swing.
    Tweens::Complete(ProgressBar);
    const float current = ProgressBar->Width();
    const float least = kLeastBarWidth;
    // The value runs from the least width to the full one. With a full width of 200, a least width
    // of 20 and a value of 0.5, the goal is 110. From a current width of 50 the tween is then
    // aimed at 170, whose half way is 110.
    const float goal = std::max(least, std::trunc((fullbar - least) * value + least));
    // The elastic curve swings out to its target and comes to rest half way.
    WidthTo(ProgressBar, 2 * goal - current, 0.75f).Ease(AnimationList::Elastic);
    Tint(ProgressBar, Color::White * 1.6f, Color::White, 0.4f);
}

void UI_Store::ShowEvoProgression(bool completed) {
    // A completed batch is shown as the full amount, without asking the profile's counter.
    const int count = completed ? Tuning::EvoRequirementAmount : UserProfile::GetEvoCounter(Data->EvoDrop());
    EvoFeedback->ShowEvoFeedback(count, completed);
}

void UI_Store::GlowStore(bool on, float intensity) {
    // A stall that is already glowing is left alone, so that repeated calls do not restart the
    // pulse.
    if (on && Tweens::IsTweening(storeWidget->StoreSprite, Channel::Color)) return;
    for (const Ref<Sprite>& sprite : {storeWidget->StoreSprite, storeWidget->LockedSign}) {
        // Both sprites go back to white before a new pulse, so it swings between white and the
        // intensity. Switching off ends here, with the plain colour restored.
        Tweens::Kill(sprite, Channel::Color);
        sprite->color = Color::White;
        if (!on) continue;
        TintTo(sprite, {intensity, intensity, intensity, 1}, 0.3f)
            .Ease(Ease::InSine)
            .Loops(Tween::kForever, Loop::Yoyo);
    }
}

void UI_Store::HideLockedUI() {
    LockedNode->SetActive(false);
    // UpdateStallNameLabels only recolours the name, so it has to be made active again separately.
    NameLabels->SetActive(false);
}
