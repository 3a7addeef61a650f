/*
 * Drives the lobby's settings popup from its entrance until it swells away. Start wires the
 * buttons, draws the switches and plays the entrance; after that, taps, the back key or the
 * opening of the shop decide what happens. The credits and language pages share one mechanism:
 * ShowPanel and HidePanel swap a page with the main content and hold `clicked` meanwhile, so that
 * page and exit buttons ignore taps until the swap is over. `leaving` and `changingLanguage` go
 * one way: once raised, nothing here lowers them. Choosing a language ends in a reload of the
 * lobby behind a curtain.
 */
#include "map/settings/UI_SettingsPopup.h"

#include "app/StateManager.h"
#include "app/lobby/UI_HUD.h"
#include "app/lobby/UI_MainScreen.h"
#include "app/screen/AndroidBackButton.h"
#include "app/screen/UI_FontScaler.h"
#include "app/splash/GorvenneIntro.h"
#include "data/ColorList.h"
#include "data/Core.h"
#include "data/Events.h"
#include "data/Sounds.h"
#include "engine/services/Browser.h"
#include "map/prompts/UI_ConfirmationPopup.h"
#include "profile/BoolPrefs.h"
#include "profile/UserProfile.h"
#include "sdk/services/GameServicesManager.h"

using Enums::ScreenState;
using Locations = LanguageManager::Locations;

REGISTER_COMPONENT(UI_SettingsPopup);

namespace {

/// In the order of their buttons.
constexpr std::pair<Locations, const char*> kLanguages[] = {
    {Locations::English, "ENGLISH"},
    {Locations::Spanish, "ESPAÑOL"},
    {Locations::French, "FRANÇAIS"},
    {Locations::German, "DEUTSCH"},
    {Locations::Portuguese, "PORTUGUÊS"},
    {Locations::Italian, "ITALIANO"},
    {Locations::ChineseSimplified, "简体中文"},
    {Locations::ChineseTraditional, "繁體中文"},
    {Locations::Japanese, "日本語"},
    {Locations::Korean, "한국어"},
    {Locations::Russian, "РУССКИЙ"},
};
constexpr int kGapY = 40;
// The zero-based index of "ITALIANO" in kLanguages. Adding or moving a Latin name in the table
// means changing this too, since the larger font goes by index alone.
constexpr int kLastLatinName = 5;
/// The current language's mark lies this much lower than its button, on the screen.
constexpr float kHighlightDrop = 8;
constexpr Color kDiagonalsOnColor{0.95f, 0.9f, 1, 1};
constexpr Color kDiagonalsOffColor{0.63f, 0.59f, 0.67f, 1};

constexpr int kCurtainLayer = 94;

} // namespace

void UI_SettingsPopup::Start() {
    // The top bar still takes taps while it slides away, and its amounts lead to the shop, which shows the bar.
    Events::Instance->UI_On_Shop.Subscribe(this, [this](bool on) {
        // Once the popup is leaving, a second Close would start the exit again.
        if (!on || leaving) return;
        UI_HUD::Instance->ShowAllTops();
        // Close and not Leave: the shop is already where the game is going, and Leave would send
        // it to the main lobby.
        Close();
    });
    Setup();
    SetupSoundMusicButtons();
    LaunchPopup();
    UI_HUD::Instance->TurnOff();
}

void UI_SettingsPopup::Update() {
    if (!Input::KeyWentDown(Input::Key::Back)) return;
    // A prompt over the popup takes the key for itself, and closes alone.
    if (AndroidBackButton::DialogInFront()) return;
    creditsOn ? QuitCredits() : BackClicked();
}

void UI_SettingsPopup::Setup() {
    RegisterButton(Child("backButton"), &UI_SettingsPopup::BackClicked);
    RegisterButton(achievementButton, &UI_SettingsPopup::AchievementClicked);
    RegisterButton(leaderboardButton, &UI_SettingsPopup::LeaderboardClicked);
    RegisterButton(Child("creditsButton"), &UI_SettingsPopup::CreditsClicked);
    RegisterButton(credits.quitButton, &UI_SettingsPopup::QuitCredits, false);
    RegisterButton(twitterCollider, &UI_SettingsPopup::OpenTwitterLink, false);
    RegisterButton(Child("languagesButton"), &UI_SettingsPopup::LanguageClicked);
    RegisterButton(languages.quitButton, &UI_SettingsPopup::QuitLanguage, false);
    RegisterButton(DiagonalsButton, &UI_SettingsPopup::ToggleDiagonals, false);
    if (rateFairy) {
        // The preference counts as false while it has never been stored, so the fairy shows until
        // "rateus" is set.
        rateFairy->SetActive(!BoolPrefs::GetBool("rateus"));
        RegisterButton(rateFairy, &UI_SettingsPopup::OnRateUs, false);
    }
    UpdateDiagonals();
}

void UI_SettingsPopup::LaunchPopup() {
    Fade(blackout, 0.1f, 0.9f, 0.3f);
    Fade(fader, 0, 1, 0.3f);
    PunchScale(fader, 0.3f, 0.5f);
    Fade(border, 1, 0, 2).Ease(Ease::OutQuart);
    // The anchor has to be put at its hidden place, 180 units below the layout's, before the move
    // starts; otherwise the back button would be seen at rest first.
    bottomLeftAnchor->position = backButtonPosOff;
    MoveTo(bottomLeftAnchor, backButtonPos, 0.5f).Ease(Ease::InOutQuart);
}

void UI_SettingsPopup::BackClicked() {
    // The state check keeps the popup from sending the game to the lobby when something else has
    // already changed the screen.
    if (StateManager::ScreenState == ScreenState::Settings && !clicked && !changingLanguage) Leave();
}

void UI_SettingsPopup::Leave() {
    Close();
    StateManager::GoTo(ScreenState::MainLobby);
}

void UI_SettingsPopup::Close() {
    // Both flags are needed: a page swap or a game services request that is still pending may set
    // `clicked` back to false, while `leaving` stays true for the shop event and the language
    // buttons.
    clicked = leaving = true;
    QuitPopup();
}

void UI_SettingsPopup::UpdateDiagonals() {
    const bool on = UserProfile::IsDiagonals();
    const std::string state = on ? "on" : "off";
    const std::vector<Color>& labels = on ? DiagonalsOnColors : DiagonalsOffColors;
    // Passes a look of its own instead of the shared on and off looks, because this button keeps
    // its face sprite in both states. Each colour list needs two entries, caption first and
    // outline second, as `at` throws on a shorter one.
    ShowOption(*DiagonalsButton,
               {diagonalsFace, on ? kDiagonalsOnColor : kDiagonalsOffColor, labels.at(0), labels.at(1)},
               "diagonals_" + state, LanguageManager::Get("options_diagonals_" + state));
}

void UI_SettingsPopup::ToggleDiagonals() {
    UserProfile::SetIsDiagonals(!UserProfile::IsDiagonals());
    UpdateDiagonals();
    // Flashes after the redraw, since ShowOption completes the tweens on the face and would cut
    // this one short.
    Flash(DiagonalsButton->Child("face"), 3, 0.2f);
    // Ends a punch left from a quick earlier tap, so that the new one starts from the resting
    // scale.
    Tweens::Complete(DiagonalsButton);
    PunchScale(DiagonalsButton, 0.05f, 0.3f);
}

void UI_SettingsPopup::AchievementClicked() {
    AskGameServices(achievementButton, &GameServicesManager::OpenAchievements);
}

void UI_SettingsPopup::LeaderboardClicked() {
    AskGameServices(leaderboardButton, &GameServicesManager::OpenLeaderboards);
}

void UI_SettingsPopup::AskGameServices(const Ref<Node>& button, void (GameServicesManager::*open)()) {
    // Takes the lock and tests it in one step: a second tap within the 0.1 seconds finds `clicked`
    // already true and does nothing.
    if (std::exchange(clicked, true)) return;
    AnimateButtonSimpleClick(button, 0.1f);
    PlaySfx(Enums::SoundClips::ClickSmall);
    After(0.1f, [this, open] {
        // Without a GameServicesManager the tap only plays its animation, but the lock is still
        // released.
        if (GameServicesManager::Instance) (*GameServicesManager::Instance.*open)();
        clicked = false;
    });
}

void UI_SettingsPopup::OnRateUs() {
    if (clicked || changingLanguage) return;
    UI_ConfirmationPopup::Instance->LaunchRateUs();
    Leave();
}

void UI_SettingsPopup::OpenTwitterLink() {
    Fade(twitterCollider, 0.5f, 1.0f / 255, 0.1f);
    Browser::Open(RemoteSettings::GetString(SocialPageKey));
}

void UI_SettingsPopup::CreditsClicked() {
    if (languageOn || clicked) return;
    // Update reads this flag to send the back key to QuitCredits instead of closing the popup.
    creditsOn = true;
    Run(ShowPanel(credits));
}

void UI_SettingsPopup::QuitCredits() {
    if (clicked) return;
    creditsOn = false;
    Run(HidePanel(credits));
}

void UI_SettingsPopup::LanguageClicked() {
    if (creditsOn || changingLanguage || clicked) return;
    languageOn = true;
    CreateLanguageButtons();
    Run(ShowPanel(languages));
}

void UI_SettingsPopup::QuitLanguage() {
    if (changingLanguage || clicked) return;
    languageOn = false;
    Run(HidePanel(languages));
}

// The panel is taken by value because a coroutine keeps its own copy of such a parameter across
// each wait; a reference could outlive what it points to.
Sequence UI_SettingsPopup::ShowPanel(Panel panel) {
    clicked = true;
    // HidePanel punches this button for 1 second but frees the taps after about 0.7, so a page
    // reopened quickly can find that punch still running.
    Tweens::Complete(panel.quitButton);
    panel.quitButton->SetAlpha(0);
    co_await NextFrame();

    MoveTo(bottomLeftAnchor, backButtonPosOff, 0.2f).Ease(Ease::InQuint);
    SwapPages(contentFader, panel.fader);
    // Lets the back button slide out before the page's own quit button appears. With the 0.5
    // seconds below, taps stay locked for about 0.7 seconds in all.
    co_await Seconds(0.2f);

    FadeTo(panel.quitButton, 1, 0.2f);
    PunchScale(panel.quitButton, 0.5f, 0.4f);
    co_await Seconds(0.5f);
    clicked = false;
}

Sequence UI_SettingsPopup::HidePanel(Panel panel) {
    clicked = true;
    PlaySfx(Enums::SoundClips::ClickSmall);
    Flash(panel.quitButton->Child("face"), ColorList::Bleach, 0.5f);
    PunchScale(panel.quitButton, 0.5f, 1);
    co_await NextFrame();

    MoveTo(bottomLeftAnchor, backButtonPos, 0.15f).Ease(Ease::OutQuint);
    SwapPages(panel.fader, contentFader);
    co_await Seconds(0.7f);
    clicked = false;
}

void UI_SettingsPopup::SwapPages(const Ref<Node>& from, const Ref<Node>& to) {
    FadeTo(from, 0, 0.15f);
    FadeTo(to, 1, 0.25f).Ease(Ease::InQuint);
    PunchScale(to, 0.1f, 0.3f, 0);
    // The entrance fades the border for 2 seconds, so a page opened early would otherwise have two
    // fades working on it at once.
    Tweens::Kill(border);
    // The border shows around the side pages and is hidden on the main one.
    FadeTo(border, to == contentFader ? 0 : 1, 0.5f);
    PunchScale(offsetNode, 0.1f, 0.2f, 1);
}

void UI_SettingsPopup::CreateLanguageButtons() {
    // The copies stay for the popup's lifetime; building them again on a second visit would stack
    // a new set over the old.
    if (std::exchange(created, true)) return;
    const std::vector<Ref<Node>> buttons = Core::Duplicate(langButton, std::ssize(kLanguages), true);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const Locations language = kLanguages[i].first;
        const Ref<Node>& button = buttons[i];
        const Ref<Label> caption = button->Child<Label>("caption");
        button->name = ToString(language);
        // Each name sits 40 units below the one before: the first stays in place, the third is 80
        // lower and the eleventh 400.
        button->position.y -= i * kGapY;
        caption->SetText(kLanguages[i].second);
        // The names after the sixth are written in scripts that need a larger font.
        if (i > kLastLatinName) caption->Require<UI_FontScaler>()->SetEnabled(true);
        RegisterButton(button, this, [this, language] { ChangeLanguageTo(language); });
        if (language != LanguageManager::Language) continue;
        caption->color = langButtonHighlight->color;
        // Positions are in the parent's units, so the drop is divided by its scale: at a scale of
        // 0.5, 8 on the screen becomes 16 here. It reads the button's position after the row
        // offset has been applied.
        langButtonHighlight->position = button->position - Vec2(0, kHighlightDrop / button->Parent()->scale.y);
    }
}

void UI_SettingsPopup::ChangeLanguageTo(Locations lg) {
    // The reload is this popup's own sequence and starts by drawing the curtain over the lobby: begun while the popup
    // swells away, it would go with the popup and leave the curtain drawn for good.
    if (leaving || std::exchange(changingLanguage, true)) return;
    Run(ReloadInLanguage(lg));
}

Sequence UI_SettingsPopup::ReloadInLanguage(Locations language) {
    const Ref<Node> curtain = UI_HUD::Instance->MainBlackout;
    curtain->layer = kCurtainLayer;
    // A fade still running on the curtain would go on changing the colour that is cleared next.
    Tweens::Kill(curtain);
    curtain->color = Color::Clear;
    co_await FadeTo(curtain, 1, 0.35f);
    // Waits until the curtain is opaque, and comes before the reload, because the lobby's texts
    // are built in whichever language is set at that moment.
    LanguageManager::SetLanguage(language);
    GorvenneIntro::ReloadLobby(UI_MainScreen::Instance->logoNest);
}
