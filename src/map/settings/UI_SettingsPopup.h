#pragma once

#include "data/LanguageManager.h"
#include "map/settings/UI_SoundMusicButtons.h"

class GameServicesManager;

/// The lobby's options, with a page for choosing the language and one for the credits.
class UI_SettingsPopup : public UI_SoundMusicButtons {
public:
    /// The remote setting that holds the address of the game's social page. There is none by default.
    static constexpr std::string_view SocialPageKey = "SocialPageLink";

    /// Fades the lobby out and loads it again, so that every text is built in that language. It is run by whoever
    /// asks, and needs no popup.
    static Sequence ReloadInLanguage(LanguageManager::Locations language);

private:
    /// A page that takes the place of the main one.
    struct Panel {
        Ref<Node> fader;
        Ref<Node> quitButton;
    };

    void Start() override;
    void Update() override;
    void Setup();
    void LaunchPopup();
    void BackClicked();
    void Leave();
    /// Swells away without choosing where the game goes.
    void Close();

    void UpdateDiagonals();
    void ToggleDiagonals();
    void AchievementClicked();
    void LeaderboardClicked();
    void AskGameServices(const Ref<Node>& button, void (GameServicesManager::*open)());
    void OnRateUs();
    void OpenTwitterLink();

    void CreditsClicked();
    void QuitCredits();
    void LanguageClicked();
    void QuitLanguage();
    Sequence ShowPanel(Panel panel);
    Sequence HidePanel(Panel panel);
    void SwapPages(const Ref<Node>& from, const Ref<Node>& to);
    void CreateLanguageButtons();
    void ChangeLanguageTo(LanguageManager::Locations lg);

    Ref<Node> fader = Child("fader");
    Ref<Node> blackout = Child("blackout");
    Ref<Node> border = Child("border");
    Ref<Node> offsetNode = Child("offsetNode");
    Ref<Node> contentFader = Child("contentFader");
    Ref<Node> bottomLeftAnchor = Child("bottomLeftAnchor");
    Ref<Node> achievementButton = Child("achievementButton");
    Ref<Node> leaderboardButton = Child("leaderboardButton");
    Ref<Node> DiagonalsButton = Child("DiagonalsButton");
    /// The diagonal option keeps its face, and dims it when off.
    const std::string diagonalsFace = DiagonalsButton->Child<Sprite>("face")->SpriteName();
    /// The caption's face and outline, on and off.
    const std::vector<Color> DiagonalsOnColors = Setting<std::vector<Color>>("DiagonalsOnColors");
    const std::vector<Color> DiagonalsOffColors = Setting<std::vector<Color>>("DiagonalsOffColors");
    Ref<Node> rateFairy = OptionalChild("rateFairy");
    Ref<Node> twitterCollider = Child("twitterCollider");
    Ref<Node> langButton = Child("langButton");
    Ref<Node> langButtonHighlight = Child("langButtonHighlight");
    Panel credits{Child("creditsFader"), Child("creditsQuitButton")};
    Panel languages{Child("languageFader"), Child("languagesQuitButton")};

    Vec2 backButtonPos = bottomLeftAnchor->position;
    Vec2 backButtonPosOff = backButtonPos - Vec2(0, 180);
    /// A button's action is running.
    bool clicked = false;
    bool creditsOn = false;
    bool languageOn = false;
    bool created = false;
    bool changingLanguage = false;
    /// Swelling away; its buttons still take taps until it is gone.
    bool leaving = false;
};
