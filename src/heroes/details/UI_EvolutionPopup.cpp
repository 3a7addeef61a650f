/*
 * Shows what one more star would bring a hero and what it takes, and starts the evolution. Start
 * builds the page from the static Data: preview, availability, one icon for each required item and
 * the stars, and then runs the intro. The click on evolve either offers to buy the missing items
 * or marks the level-up popup as an evolution, loads it and removes this screen. Both the intro
 * and the click depend on the requirements list that SetupEvoUI fills.
 */
#include "heroes/details/UI_EvolutionPopup.h"

#include "app/lobby/UI_HUD.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Sounds.h"
#include "events/Gorvenne_PointConifg.h"
#include "heroes/collection/UI_HeroesPopup.h"
#include "heroes/details/UI_LevelUp.h"
#include "heroes/items/UI_EvoWidget.h"
#include "heroes/team/UI_TeamPopup.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/UserProfile.h"

REGISTER_COMPONENT(UI_EvolutionPopup);

namespace {

constexpr int starwidth = 28;
constexpr int evogap = 58;

} // namespace

void UI_EvolutionPopup::Start() {
    // Hero details name the hero before they open this screen; without one there is nothing to show.
    if (!Data) {
        Log::Warning("EvolutionPopup: no hero to evolve");
        return Destroy();
    }
    RegisterButton(Child("evolveButton"), &UI_EvolutionPopup::OnEvolveClicked);
    RegisterButton(Child("backButton"), &UI_EvolutionPopup::OnBackClicked);
    ShowPreview();
    ShowAvailability();
    SetupEvoUI();
    SetupStars();
    // Comes last because the intro walks through the requirement icons and grows each from the
    // scale of 0 that SetupEvoUI gave it.
    ReturnFromEvoScreen();
}

void UI_EvolutionPopup::OnDisable() {
    // When the parent itself is inactive, the other screens are left alone.
    if (!GetNode().Parent()->IsActiveInTree()) return;
    // While the level-up popup is on, the HUD's top parts stay hidden.
    if (UI_HUD::Instance && !UI_LevelUp::IsOn) UI_HUD::Instance->ShowAllTops();
    if (UI_TeamPopup::Instance) UI_TeamPopup::Instance->UpdateHeroNotifications();
    if (UI_HeroesPopup::Instance) UI_HeroesPopup::Instance->UpdateNotifications(true);
}

void UI_EvolutionPopup::ShowPreview() {
    figure.Show(*Data);
    border->color = ColorList::GetFontColor(Data->TileType);
    Child<Sprite>("powerIcon")->SetSprite(HeroLooks::TileIcon(*Data));
    Child<Label>("heroNameLabels")->SetText(Data->DisplayName());

    // A separate record with one star more and the same level. It is only read for the numbers
    // after the evolution; Data itself does not change here.
    HeroData preview(*Data, Data->Stars + 1, Data->Level);
    Child<Label>("levelMax/before")->SetText(std::to_string(Data->LevelMax()));
    Child<Label>("levelMax/after")->SetText(std::to_string(preview.LevelMax()));
    Child<Label>("power/before")->SetText(Core::ConvertIntToAbbreviatedString(Data->PowerAmu(), true));
    Child<Label>("power/after")->SetText(Core::ConvertIntToAbbreviatedString(preview.PowerAmu(), true));
    for (const char* label : {"heroNameLabels", "levelMax/after", "power/after"})
        HeroLooks::Paint(*Child<Label>(label), Data->TileType);
}

void UI_EvolutionPopup::ShowAvailability() {
    Child("highlightNode")->SetActive(Data->IsReadyToEvolve());
    Child("EvolveButtonNode")->SetAlpha(Data->IsLevelMaxed() ? 1 : 0);
    Child("NotAvailableNode")->SetAlpha(Data->IsLevelMaxed() ? 0 : 1);
    Child<Label>("levelrequiredLabels")
        ->SetText(
            fmt::format("[C3BEE1FF]{}[-]", LanguageManager::Get("heroes_levelreq_number",
                                                                {fmt::format("[FF0000]{}[-]", Data->LevelMax())})));
    Child<Label>("currentLevelLabel")->SetText(LanguageManager::Get("heroes_levelcur_x", {Data->Level}));
}

void UI_EvolutionPopup::SetupEvoUI() {
    const Ref<Node> row = Child("evoRow");
    // Centres the row on 0: three items stand at -58, 0 and 58. The exchange in the loop hands out
    // the current position and moves on by one gap.
    float x = -evogap * (std::ssize(Data->EvoRequirements) - 1) / 2.0f;
    for (const auto& [item, need] : Data->EvoRequirements) {
        const Ref<Node> icon = Layout::Instantiate(Layout::Named<"Prefabs/Items/EvoIcon">, row);
        icon->position.x = std::exchange(x, x + evogap);
        icon->SetScale(0);

        const int have = UserProfile::GetEvo(item);
        // Whether an item is covered is decided once, here. The click on evolve goes by this
        // stored answer and does not ask the profile again.
        requirements.push_back({icon->Require<UI_EvoWidget>(), have >= need});
        requirements.back().widget->UpdateEvoWidget(item, have, need);
    }
}

void UI_EvolutionPopup::SetupStars() {
    const Ref<Node> stars = Child("stars");
    HeroLooks::ShowStars(*stars, Data->StarMax, std::max(Data->StarStart, Data->Stars), starwidth, "star_tile3",
                         "star_tile3_off");
    // Children count from 0, so with 3 stars child 3 is the fourth, the one to be gained.
    // ShowStars must have placed it first.
    Child("newStarBlink")->position = stars->ChildAt(Data->Stars)->position;
}

void UI_EvolutionPopup::ReturnFromEvoScreen() {
    intro.Stop();
    intro = Run(AnimateIntro());
}

Sequence UI_EvolutionPopup::AnimateIntro() {
    UI_HUD::Instance->TurnOff();
    for (const Ref<Node>& node : {fader, buttonsNode, figure.glow}) Tweens::Complete(node);
    // Hidden and lowered before the wait, so that nothing shows until the entrance begins.
    fader->SetAlpha(0);
    buttonsNode->position.y = btsPosY - 140;
    co_await Seconds(0.15f);

    Flash(figure.sprite, ColorList::Bleach, 0.7f);
    Flash(figure.glow, figure.glow->color.WithAlpha(1), 0.4f);
    MoveY(buttonsNode, btsPosY, 0.65f).Ease(Ease::InOutBack);
    FadeTo(fader, 1, 0.2f);
    Fade(border, 1, 0, 1);
    PunchScale(fader, 0.07f, 0.4f, 1, 0.5f);
    co_await Seconds(0.35f);

    for (const Requirement& requirement : requirements) {
        ScaleTo(requirement.widget, 1, 0.7f).Ease(Ease::OutElastic);
        // Each icon starts 0.15 seconds after the one before, while that one is still growing.
        co_await Seconds(0.15f);
    }
}

void UI_EvolutionPopup::OnEvolveClicked() {
    if (UI_LevelUp::IsOn || backClicked) return;
    // BoughtOut waives the item check for a single click, since reading it also clears it.
    if (!std::exchange(BoughtOut, false) && !std::ranges::all_of(requirements, &Requirement::met)) {
        PlaySfx(Enums::SoundClips::Error);
        for (const Requirement& requirement : requirements)
            if (!requirement.met) requirement.widget->ShowDeny();
        // A confirmed purchase returns through OnEvolveConfirmed, which sets the completion flag
        // and repeats this click.
        return UI_ConfirmationPopup::Instance->LaunchOutOfEvos([] { Instance->OnEvolveConfirmed(); }, Data);
    }

    using enum Gorvenne_PointConifg::PointConifgEnum;
    Gorvenne_PointConifg::Report(std::exchange(compliteHeroStarUp, false) ? Gorvenne_RaiseLevelCompletion
                                                                          : Gorvenne_RaiseLevel);
    // Has to be set before the popup loads. Hero details also read it to reward an evolution
    // instead of plain levels.
    UI_LevelUp::Evolve = true;
    PlaySfx(Enums::SoundClips::HeroLevelButton);
    LoadPopup<Enums::Popups::LevelUpPopup>();
    After(0.2f, [this] { Destroy(); });
}

void UI_EvolutionPopup::OnEvolveConfirmed() {
    compliteHeroStarUp = true;
    OnEvolveClicked();
}

void UI_EvolutionPopup::OnBackClicked() {
    // The first press sets backClicked, which makes further presses do nothing and also stops an
    // evolution from starting during the short delay.
    if (!std::exchange(backClicked, true)) After(0.1f, [this] { QuitPopup(); });
}
