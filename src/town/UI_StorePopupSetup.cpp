/*
 * Fills the stall popup from the record of the selected stall. Setup fetches `data`, which the
 * other methods read, then wires the buttons and fills the popup section by section.
 * OffersSixthStar decides in several of those sections whether the next star is the special sixth
 * one, and ShowSixthStar runs last to lay its look over the ordinary one. Setup suits one run per
 * popup, since some sections shift or scale nodes from where they stand.
 */
#include "app/Boot.h"
#include "app/screen/iPhoneXAutoOffset.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/LanguageManager.h"
#include "data/Tuning.h"
#include "heroes/items/UI_EvoWidget.h"
#include "heroes/items/UI_RecipeItemWidget.h"
#include "profile/UserProfile.h"
#include "town/StoreManager.h"
#include "town/TownRules.h"
#include "town/UI_Store.h"
#include "town/UI_StorePopup.h"
#include "town/UI_Tooltip.h"

namespace {

constexpr int kLightStars = 5;
constexpr int kRecipeGap = 56;

} // namespace

void UI_StorePopup::Setup() {
    data = StoreManager::SelectedStore()->Data;
    anchorY = -Screen::Height() / 2;
    // With a screen height of 1200, anchorY is -600 and this is -740, lower still by OffsetSize on
    // an iPhone X. Both button nodes start there.
    anchorOffY = anchorY - 140 - (Boot::IsiPhoneX ? iPhoneXAutoOffset::OffsetSize : 0);
    QuitButtonAnchor->position.y = ButtonsNode->position.y = anchorOffY;

    RegisterButton(Child("QuitButton"), &UI_StorePopup::OnQuitClicked);
    RegisterButton(Child("BackButton"), &UI_StorePopup::ReturnToStoreDetailsClicked);
    RegisterButton(UpgradeButton, &UI_StorePopup::OnUpgradeClicked);
    RegisterButton(GoToUpgradeButton, &UI_StorePopup::OnGoToUpgradeClicked);
    GoToUpgradeButton->SetActive(data->IsUpgradeable());
    Child("FullyUpgradedNode")->SetActive(!data->IsUpgradeable());

    ShowStall();
    ShowEvolutionItem();
    ShowStars();
    ShowNextStar();
    CreateRecipeItems();
    ShowLevelRequirement();
    Child<UI_Tooltip>("Tooltip")->InitToolTip(*data);
    if (OffersSixthStar()) ShowSixthStar();
}

bool UI_StorePopup::OffersSixthStar() const {
    // Exactly five stars: with four the next star is an ordinary one, and with six this is false
    // again.
    return data->Stars() == kLightStars && UserProfile::IsDarkModeUnlocked();
}

void UI_StorePopup::ShowStall() {
    const Enums::TileType tile = data->TileType();
    const Color font = ColorList::GetFontColor(tile);
    const Color idle = ColorList::GetIdleColor(tile);
    for (const Ref<Label>& title : {Child<Label>("TitleLabels"), TitleLabelsInfo}) {
        title->SetText(LanguageManager::Get(data->Name()));
        title->color = font;
        title->shadowColor = idle;
    }
    for (const Ref<Node>& node : GetNode().GetAll<Node>()) {
        // Halfway to white: an idle channel of 0.4 becomes 0.7. The font colour below is the one
        // that keeps the node's own alpha.
        if (node->tag == "halfColor") node->color = (idle + Color::White) / 2;
        if (node->tag == "fontColor") node->color = font.WithAlpha(node->Alpha());
        if (node->tag == "paleColor") node->color = (font + Color::White) / 2;
    }

    for (const Ref<Sprite>& icon : {StoreIcon, StoreIconInfo}) icon->ShowAtNativeSize(TownRules::MiniSprite(*data));
    Child("StoreGlow")->color = ColorList::GetHighlightColor(tile, 0.1f);
    // The exchange lifts the icon by 40 and returns its old height, so an icon at 10 jumps to 50
    // and bounces back down to 10.
    const float rest = std::exchange(StoreIcon->position.y, StoreIcon->position.y + 40);
    MoveY(StoreIcon, rest, 0.8f).Ease(Ease::OutBounce);
}

void UI_StorePopup::ShowEvolutionItem() {
    const Enums::Evos evo = data->EvoDrop();
    const int stars = data->Stars();
    for (const char* widget : {"Evo", "StallEvo"}) Child<UI_EvoWidget>(widget)->UpdateEvoWidget(evo);
    for (const Ref<Label>& label : Children<Label>("evoNameLabels")) label->SetText(Enums::GetEvoName(evo));
    Child<Label>("extraEvoLabels")->SetText(fmt::format("+{}", stars + 1));
    Child<Label>("evoMultiplierUpgradeLabels")->SetText(LanguageManager::Get("multiplier", {stars + 1}));
    // A multiplier of one says nothing, so the label stays blank below two stars. From two on it
    // shows the star count, which is also what CollectSales adds to the evo counter.
    Child<Label>("evoMultiplierLabels")->SetText(stars > 1 ? LanguageManager::Get("multiplier", {stars}) : "");

    const int counter = UserProfile::GetEvoCounter(evo);
    Child<Label>("evoInfoLabels")->SetText(fmt::format("{}/{}", counter, Tuning::EvoRequirementAmount));
    const Ref<Sprite> bar = Child<Sprite>("EvoBar");
    bar->SetActive(counter > 0);
    bar->SetSprite(TownRules::ProgressBarSprite(data->TileType()));
    // The bar's present width counts as full. At 7 of 20, a width of 150 gives 52.5, cut to 52.
    // The cast prevents integer division, and the clamp keeps a counter above the requirement
    // inside the frame.
    bar->SetWidth(std::trunc(Clamp01(static_cast<float>(counter) / Tuning::EvoRequirementAmount) * bar->Width()));
}

void UI_StorePopup::ShowStars() {
    // OffersSixthStar covers the star still to be won; DropsDarkGold keeps the sixth place visible
    // for a stall that already pays dark gold.
    const bool six = OffersSixthStar() || data->DropsDarkGold();
    for (const std::vector<Ref<Sprite>>& row : {StarsSprites, StarsSpritesInfo}) {
        for (int i = 0; i < std::ssize(row); ++i)
            row[i]->SetSprite(i < data->Stars() ? "star_tile3" : "star_tile3_off");
        row.back()->SetActive(six);
    }
    // Lit stars have the indices 0 to Stars() - 1, so this offset is that of the first unlit one:
    // with three stars, three gaps along.
    Child("StarBlink")->position.x = data->Stars() * stargap;
    Fade(Child("StarBlink"), 0, 1, 0.5f).Ease(Ease::InOutSine).Loops(Tween::kForever, Loop::Yoyo);
    if (!six) return;
    // A sixth star makes the row longer on one side, so the row moves left to stay centred.
    Child("StarsSprites")->position.x -= 28;
    Child("StarsSpritesInfo")->position.x -= 14;
}

void UI_StorePopup::ShowNextStar() {
    const int next = data->Stars() + 1;
    // The section shows what the next star adds, so bubbles, duration and gold are differences
    // between the next level and the present one.
    const int bubbles = data->GetEnemyBubbleReq(next) - data->GetEnemyBubbleReq();
    Child<Label>("ToOpenAmountLabels")->SetText(fmt::format("+{}", bubbles));
    Child<Sprite>("ToOpenIcon")->ShowAtNativeSize(TownRules::BubbleSprite(*data));

    // Whole minutes only: 150 more seconds show as 2.
    const int minutes = (data->GetDuration(next) - data->GetDuration()) / 60;
    Child<Label>("DurationLabels")->SetText(LanguageManager::Get("stall_pop_moremin", {minutes}));

    const int gold = data->GetPayout(next) - data->GetPayout();
    // For the sixth star the label gives the whole dark payout instead of a gold difference, and
    // the percentage below, which is worked out from gold, is left blank.
    EarningsLabels->SetText("+" + Core::GroupThousands(OffersSixthStar() ? data->GetDarkPayout(next) : gold));
    // Going from 400 to 500 gold gives 25. The max avoids a division by zero when the present
    // payout is 0.
    const int percent = static_cast<int>(std::lround(100.0f * gold / std::max(1, data->GetPayout())));
    Child<Label>("EarningsPercentageLabel")
        ->SetText(OffersSixthStar() ? "" : LanguageManager::Get("percent", {percent}));
}

void UI_StorePopup::CreateRecipeItems() {
    const Ref<Node> model = Child("RecipeItem");
    const DropCounts recipe = data->RecipeItemsRequirements();
    // Centres the row on 0: three items stand at -56, 0 and 56, two at -28 and 28. The cast comes
    // before the subtraction, so halving keeps its fraction and an empty recipe cannot wrap an
    // unsigned size.
    float x = -(static_cast<float>(recipe.size()) - 1) / 2 * kRecipeGap;
    for (const auto& [item, needed] : recipe) {
        // The model itself serves the first item and is cloned for the others. This relies on
        // recipeWidgets being empty on entry.
        const Ref<Node> widget = recipeWidgets.empty() ? model : model->Clone();
        widget->position.x = std::exchange(x, x + kRecipeGap);
        recipeWidgets[item] = widget->Require<UI_RecipeItemWidget>();
    }
    model->SetActive(!recipe.empty());
    RefreshValues();
}

void UI_StorePopup::RefreshValues() {
    // The lookups below expect a widget for every item of the recipe, so CreateRecipeItems has to
    // run first. After an upgrade the popup is no longer refreshed.
    if (!data || upgraded) return;
    for (const auto& [item, needed] : data->RecipeItemsRequirements())
        recipeWidgets[item]->UpdateRecipeItem(item, UserProfile::GetRecipeItem(item), needed);
    for (const char* highlight : {"ButtonHighlight", "ButtonHighlightInfo"})
        Child(highlight)->SetActive(data->IsReadyToUpgrade());
}

void UI_StorePopup::ShowLevelRequirement() {
    const int required = Tuning::GetStoreXpLevelRequired(*data);
    const bool reached = UserProfile::XPLevel() >= required;
    // Both nodes stay active and only their alpha changes. Reaching exactly the required level is
    // enough.
    Child("EvolveButtonNode")->SetAlpha(reached ? 1 : 0);
    Child("NotAvailableNode")->SetAlpha(reached ? 0 : 1);
    Child<Label>("requiredLevelLabel")->SetText(std::to_string(required));
    Child<Label>("currentLevelLabel")->SetText(LanguageManager::Get("heroes_levelcur_x", {UserProfile::XPLevel()}));
}

void UI_StorePopup::ShowSixthStar() {
    Child<Sprite>("EarningsIcon")->SetSprite("CoinIconUI3_1.5x_dark");
    Child("CoinGlow")->color = Color::White.WithAlpha(0.1f);
    EarningsLabels->gradient = false;
    EarningsLabels->color = ColorList::DarkGoldFontColor;
    EarningsLabels->outlineColor = ColorList::GetIdleColor(Enums::TileType::Blue);
    // With the boss beaten, the dark look is all that changes and the upgrade button stays.
    // Otherwise the reason takes its place.
    if (data->IsRespectiveDarkBossBeat()) return;

    const Ref<Label> reason = Child<Label>("DarkBlockLabel");
    reason->SetText(TownRules::BeatChapterText(data->LevelIndex(), true));
    reason->Parent()->SetActive(true);
    UpgradeButton->SetActive(false);
}
