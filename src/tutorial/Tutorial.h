#pragma once

#include "app/StateManager.h"
#include "app/popups/PopupHelper.h"

/// The overlay that plays one tutorial script: the fairy and her lines, the spotlight, and tap targets over a blocker.
/// A guided tap lands on a target, and the script then works the real screen for the player. Places are in interface
/// units, and are taken from the screens' own nodes so that they hold on any screen.
class Tutorial : public PopupHelper {
public:
    static inline Ref<Tutorial> Instance;
    /// A hold signal between a script and the screen that it is working.
    static inline bool WaitTrigger = false;
    /// Keeps the fuse from burning out.
    static inline bool SafeTimer = false;
    /// The first stall's enemies, while they glow.
    static inline std::vector<Ref<Sprite>> glowingAnimals;

    /// The hero whose figurines the fairy gives, and the one in the first magic chest.
    static constexpr int kPrimm = 3;
    static constexpr int kChestHero = 4;
    static int ForestLevelsWon();

    // What the player can touch; each counts while its collider is enabled.
    const Ref<Node> clickBlocker = Child("clickBlocker");
    const Ref<Node> Clicker = Child("Clicker");
    const Ref<Node> ClickerSec = Child("ClickerSec");
    const Ref<Node> tileCollider = Child("tileCollider");
    const Ref<Node> tileCollider2 = Child("tileCollider2");

    /// Puts a line into the fairy's bubble.
    void SetLine(std::string text);

private:
    using Script = Sequence (Tutorial::*)();

    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    static Script ScriptOf(Enums::TutorialMoment moment);
    static Script ScriptOf(Enums::TutorialFlow flow);
    static bool GoToSceneOf(Enums::TutorialFlow flow);
    Sequence PlayToTheEnd(Script script);

    // TutorialStage.cpp: the steps that scripts are made of.
    static bool ShouldWait();
    static void PlayClickSound();
    Sequence WaitForPopups();
    Sequence OpenInTheDark(float wait, float fairyY);
    Sequence OpenOverTheScreen(float shade, float shadeSeconds = 0.5f);
    void FlyTo(float y, float seconds = 0.7f, Ease ease = Ease::OutBack);
    void FlyIn(float y);
    void Hop(float y);
    Sequence Leave(float fairyY = -500, float wait = 0.5f);

    /// Takes the player into a screen, as its button would. One that cannot be shown leaves the player where they
    /// were, and ends the lesson there.
    Sequence Enter(Enums::ScreenState state, StateManager::Subject subject = {});
    /// Ends the lesson unless the player is in `state`, where the press of a screen's button for them led, and still
    /// is once a screen that is half built has closed, at the end of the frame.
    Sequence Expect(Enums::ScreenState state);
    /// What `Expect` throws: the lesson stops where it stands, and its player goes.
    struct ScreenRefused {
        Enums::ScreenState state;
    };
    /// Gives back what a lesson hides of the lobby while it leads the way: its bars, its buttons and their badges.
    static void HandBackTheLobby();

    void Speak(std::string_view key, bool hold);
    Sequence _ShowFairyDialog(std::string text, bool holdFairy);
    void CloseBubble();
    Sequence Dismissal(float pause);
    Sequence Say(std::string key, float pause = 0.5f);
    Sequence SayLines(std::string script, int first, int last, float pause = 0.5f);

    void Shade(float alpha, float seconds);
    void Spot(Vec2 at, float width, float alpha, float seconds, std::optional<float> shadeSeconds = {});
    /// Tweens the spot to another width where it stands.
    Tween WidenSpot(float width, float seconds);
    void Unspot(float seconds);
    Tween Pulse(Vec2 at, Color color, float seconds);
    void SpotLobbyButton(std::string_view button, float alpha = 0.8f);
    /// Whether a guided tap takes only a press that goes down once the line is typed.
    enum class Press { New, Held };
    Sequence GuidedTap(Vec2 at, Vec2 size, std::optional<Vec2> orAt = {}, Press press = Press::New);
    static Vec2 PlaceOf(std::string_view node);

    // TutorialFirstBattle.cpp
    Sequence _Tut_00_Intro();
    Sequence _Tut01();
    void SetupTutorialBoard();
    void FinishTutorial01();
    void RestoreFuse();
    Sequence GuidedSwipe(int from, int to, Ref<Node> indicator, float reach, Vec2 handOffset, float settle = 0);
    Sequence IndicateSwipe(Ref<Node> indicator, Vec2 at);
    Sequence CheckForPause();
    Sequence FollowTicker();
    Sequence _Tut_09_HeroSkill();

    // TutorialFlow.cpp
    Sequence _Tut_02_OpenStall();
    Sequence OpenFirstStall();
    Sequence LeadToNextLevel();
    Sequence _Tut_03_Collect();
    Sequence _Tut_04_Tokens();
    Sequence _Tut_05_Upgrade();

    // TutorialHeroes.cpp
    /// Ends as the heroes open. With a `hand`, a hand points at the button, and at the card after it.
    Sequence OpenHeroes(std::string line, float fairyY, Press press, bool hand = true);
    /// Ends as the hero's details open. With a `hand`, a hand points at the card; with a `flash`, the card flashes and
    /// then blinks.
    Sequence OpenHeroCard(int hero, std::string line, float width, float alpha, std::optional<float> shadeSeconds = {},
                          bool hand = true, bool flash = false);
    Sequence PressLevelUp();
    Sequence _Tut_07_UnlockPrimm();
    Sequence GivePrimmsFigurines();
    Sequence _Tut_13_Quickloot();
    Sequence FindTokens();
    Sequence LootThirdLevel();

    // TutorialTown.cpp
    Sequence ArriveAtStall();
    Sequence FreeStall(Enums::EnemyType stall, std::vector<std::string> lines, float before, float after);
    void Strike(bool on);
    Sequence _Tut_06_TreasureChest();
    Sequence _Tut_08_MagicChest();
    Sequence _Tut_10_StallUpgrade();
    Sequence _Tut_11_Market();
    Sequence _Tut_12_Evo();

    // TutorialDarkMode.cpp
    Sequence _Tut_14_DarkMode_Intro();
    Sequence Beckon(Vec2 at, Enums::TileType colour, float settle = 0);
    Sequence _Tut_14_DarkMode_Heroes();
    void RewardFigurines();
    Sequence Explain(Enums::TutorialMoment moment, std::string script, int lines);
    Sequence _Tut_15_Amulets();
    Sequence _Tut_16_SixStarShop();

    Ref<Node> fader = Child("fader");
    Ref<Node> blackout = Child("blackout");
    Ref<Node> flash = Child("flash");
    Ref<Node> vignette = Child("vignette");
    Ref<Node> highlight = Child("highlight");
    Ref<Node> bottomGradient = Child("bottomGradient");
    Ref<Node> fairyMover = Child("fairyMover");
    Ref<SpriteAnimation> fairyAnimation = Child<SpriteAnimation>("fairyAnimation");
    Ref<Node> speechBubble = Child("speechBubble");
    Ref<Label> fairyLabel = Child<Label>("fairyLabel");
    Ref<Node> bubbleArt = Child("bubbleArt");

    /// A step of the flow to store when the player goes, with its scene.
    Enums::TutorialFlow _tutSaver = Enums::TutorialFlow::None;
    /// The fuse's length and refill before the first battle changed them.
    std::optional<std::pair<float, float>> savedFuse;
    SequenceHandle line;
    /// The line is still being typed.
    bool animatingFairy = false;
    /// The line stays until the script lets it go.
    bool holdFairyAccountable = false;
    /// A press beside the target of a guided tap gets the bubble out of the way.
    bool strayPressClosesBubble = false;
    /// A guided tap counts from the moment that its line starts.
    bool tapsWhileTyping = false;
    /// The team screen's close button stays hidden until the lesson ends.
    bool hidesTeamClose = false;
};
