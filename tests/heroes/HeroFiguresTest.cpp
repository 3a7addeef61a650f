/*
 * Builds the hero cards, amulet widgets, unlock and level-up popups and the details page from
 * their layouts, then reads colours, sprite names and active flags off the nodes. A test first
 * brings the profile into the state it needs, such as locked, ready or unlocked, and then creates
 * the screen. The popups take their hero from static fields, so those are set before
 * instantiation, while the details page is created once and refreshed through UpdateStats for one
 * hero after another. Expected shades are computed from ColorList by the hero's tile type, so a
 * palette change needs no edit here.
 */
#include "data/ColorList.h"
#include "data/tables/AmuletDB.h"
#include "data/tables/HeroDB.h"
#include "heroes/collection/UI_AmuletPopup.h"
#include "heroes/collection/UI_HeroCard.h"
#include "heroes/collection/UI_MiniHeroWidget.h"
#include "heroes/details/UI_CharacterInfo.h"
#include "heroes/details/UI_HeroUnlockPopup.h"
#include "heroes/details/UI_LevelUp.h"
#include "profile/ProfileFixture.h"

#include <set>

using testing::StartsWith;

namespace {

constexpr int kLockedRed = 9;    // Fox, a light hero
constexpr int kLockedPurple = 8; // DarkMage, a light hero
// Locked in the starting profile; tests that need it unlocked call UpgradeHeroStars first. The
// fire glow test also relies on the next two indices: 67 becomes ready through figurines and 68
// stays locked.
constexpr int kLockedDarkHero = 66;

class HeroFigures : public ScreenFixture {
protected:
    // Steps no frame, so a colour read straight after this call is the one set at creation, before
    // any blink or animation has moved on.
    static Ref<Node> Card(int hero) {
        const Ref<Node> card = Layout::Instantiate("Prefabs/Collection/HeroCard", Scenes::Current());
        card->Require<UI_HeroCard>()->InitHeroCard(HeroDB::GetData(hero), 0);
        return card;
    }

    static Ref<Node> MiniHero(int hero) {
        // The amulet selection is static and shared by all widgets, so it is set before the widget
        // is built. Taking the hero's own class makes the amulet match whichever hero is asked
        // for.
        UI_AmuletPopup::SelectedAmuletData = AmuletDB::GetData(HeroDB::GetData(hero)->Class);
        const Ref<Node> mini = Layout::Instantiate("Prefabs/Collection/MiniHero", Scenes::Current());
        mini->Require<UI_MiniHeroWidget>()->Init(HeroDB::GetData(hero), 0);
        return mini;
    }

    /// The pictures that a sprite shows over a second.
    static std::set<std::string> PicturesOf(const Ref<Sprite>& sprite) {
        // A set drops repeats: a still sprite yields one name however long it is watched, an
        // animated one yields several. The first name is taken before the first step, so the
        // starting picture counts too.
        std::set<std::string> shown;
        for (int frame = 0; frame < 60; ++frame, Application::Step()) shown.insert(sprite->SpriteName());
        return shown;
    }

    // Compares alpha as well as the three colour channels. The tolerance of 0.02 is about 5 steps
    // of 255, enough to absorb rounding in blended shades but not a wrong shade of any visible
    // difference.
    static void ExpectNear(Color actual, Color expected) {
        // Naming std::pair in the first entry fixes the element type, which the bare braces after
        // it could not supply by themselves.
        for (const auto& [a, e] :
             {std::pair{actual.r, expected.r}, {actual.g, expected.g}, {actual.b, expected.b}, {actual.a, expected.a}})
            EXPECT_NEAR(a, e, 0.02f) << "channel of a colour";
    }
};

TEST_F(HeroFigures, CollectionCardsPlayTheHerosIdleFrames) {
    for (const int hero : {0, kLockedRed}) {
        const std::set<std::string> shown = PicturesOf(Card(hero)->Child<Sprite>("HeroSprite"));
        // A still figure would give exactly one picture, so more than two proves that the
        // animation runs. Hero 9 is locked, which shows that locked cards are animated as well.
        EXPECT_GT(shown.size(), 2u) << "hero " << hero;
        for (const std::string& picture : shown)
            EXPECT_THAT(picture, StartsWith(HeroDB::GetData(hero)->Prefix + "_idle_"));
    }
}

TEST_F(HeroFigures, ALockedCardIsDrawnInItsHerosShades) {
    // Three figurines give the card some progress yet leave the hero short of unlocking; the
    // assertion in the loop confirms that neither hero has slipped into the unlocked or ready
    // state, where other colours apply.
    UserProfile::AddFigurines(kLockedRed, 3, false);
    const Color black = Color::Black;
    struct Case {
        int hero;
        bool dark;
    };
    for (const Case c : {Case{kLockedRed, false}, Case{kLockedDarkHero, true}}) {
        const HeroPtr hero = HeroDB::GetData(c.hero);
        ASSERT_FALSE(hero->IsUnlocked() || hero->IsReadyToUnlock());
        const Color font = ColorList::GetFontColor(hero->TileType), idle = ColorList::GetIdleColor(hero->TileType);
        const Ref<Node> card = Card(c.hero);

        ExpectNear(card->Child<Sprite>("HeroSprite")->color, Color::White * 0.5f);
        const Ref<Label> name = card->Child<Label>("HeroNameLabels");
        // Averaging with black halves the red, green and blue: a channel of 0.8 becomes 0.4. A
        // dark hero's name is the halved font shade, a light hero's the plain idle shade, while
        // the outline is the halved idle shade for both.
        ExpectNear(name->color, c.dark ? (font + black) / 2 : idle);
        ExpectNear(name->outlineColor, (idle + black) / 2);
        const Ref<Label> counter = card->Child<Label>("LockedCountLabels");
        ExpectNear(counter->color, idle);
        ExpectNear(counter->outlineColor, (idle + black) / 2);
        if (!c.dark) ExpectNear(card->Child("lockedBar")->color, idle);
    }
}

TEST_F(HeroFigures, AReadyCardsCounterAndBarBlinkFromTheFontToTheIdleShade) {
    // Forty figurines must be enough to make this hero ready but not unlocked; the blink belongs
    // to that state, so the assertion below stops the test if the cost ever rises above it.
    UserProfile::AddFigurines(kLockedPurple, 40, false);
    const HeroPtr hero = HeroDB::GetData(kLockedPurple);
    ASSERT_TRUE(hero->IsReadyToUnlock());
    const Color font = ColorList::GetFontColor(hero->TileType), idle = ColorList::GetIdleColor(hero->TileType);
    const Ref<Node> card = Card(kLockedPurple);
    const Ref<Label> counter = card->Child<Label>("LockedCountLabels");
    const Ref<Node> bar = card->Child("lockedBar");

    // No frame has run since the card was built, so the blink is still at its starting end, the
    // font shade.
    ExpectNear(counter->color, font);
    ExpectNear(bar->color, font);
    // At the turn of the blink, 0.3 s on.
    float nearest = 1;
    Color face, outline, fill;
    // Thirty frames are half a second at 60 a second, which takes in the turn at about frame 18.
    // The frame closest to the idle shade is kept instead of a fixed one, so a small shift in
    // timing does no harm. Distance is measured on red and green alone; the checks after the loop
    // cover the other channels.
    for (int frame = 0; frame < 30; ++frame, Application::Step()) {
        const float away = std::abs(counter->color.r - idle.r) + std::abs(counter->color.g - idle.g);
        // The commas keep all four assignments under the condition, so text, outline and bar are
        // sampled in the same frame. That way the test also fails if the bar and the counter blink
        // out of step.
        if (away < nearest) nearest = away, face = counter->color, outline = counter->outlineColor, fill = bar->color;
    }
    ExpectNear(face, idle);
    ExpectNear(outline, Color::Black);
    ExpectNear(fill, idle);
}

TEST_F(HeroFigures, OnTheAmuletScreenOnlyTheTeamMoves) {
    // Hero 5 has to be unlocked and yet outside the team; otherwise the still picture below could
    // be put down to its being locked. The assertion guards the second half of that.
    for (const int hero : {3, 4, 5}) UserProfile::UpgradeHeroStars(hero);
    ASSERT_EQ(std::ranges::count(UserProfile::Deck(), 5), 0);

    const std::string prefix = HeroDB::GetData(0)->Prefix;
    const Ref<Node> inTeam = MiniHero(0);
    EXPECT_GT(PicturesOf(inTeam->Child<Sprite>("heroSprite")).size(), 2u);
    EXPECT_THAT(inTeam->Child<Sprite>("heroShadow")->SpriteName(), StartsWith(prefix + "_idle_"));

    for (const int hero : {5, kLockedRed}) {
        const Ref<Node> mini = MiniHero(hero);
        const std::string still = HeroDB::GetData(hero)->Prefix + "_idle_00";
        // Comparing the whole set with a single name proves both that the figure rests on its
        // first idle frame and that no other picture appeared during the second.
        EXPECT_EQ(PicturesOf(mini->Child<Sprite>("heroSprite")), std::set<std::string>{still});
        EXPECT_EQ(mini->Child<Sprite>("heroShadow")->SpriteName(), still);
    }
    // A locked hero's shadow keeps its sprite but is fully transparent, so the sprite check in the
    // loop passes although nothing of it can be seen.
    EXPECT_EQ(MiniHero(kLockedRed)->Child("heroShadow")->color.a, 0);
}

TEST_F(HeroFigures, OnTheAmuletScreenHeroesOutOfTheTeamAreGreyAndALockedOnesArrowWhite) {
    UserProfile::UpgradeHeroStars(5);
    ASSERT_EQ(std::ranges::count(UserProfile::Deck(), 5), 0);
    const Ref<Node> benched = MiniHero(5);
    ExpectNear(benched->Child("heroSprite")->color, Color::Grey);
    ExpectNear(benched->Child("frame")->color, Color::White);

    const Ref<Node> locked = MiniHero(kLockedRed);
    // Alpha 40 of 255 is about 0.16, a faint white; since ExpectNear compares alpha too, an opaque
    // white label would fail.
    ExpectNear(locked->Child("plusLabel")->color, Color::Bytes(255, 255, 255, 40));
    ExpectNear(locked->Child("arrow")->color, Color::White);
}

TEST_F(HeroFigures, TheUnlockCountsSlashIsInTheHerosIdleShade) {
    const HeroPtr hero = HeroDB::GetData(kLockedRed);
    UI_HeroUnlockPopup::Data = hero;
    UI_HeroUnlockPopup::FigurinesLeft = 2;
    const Ref<Node> popup = Layout::Instantiate("UI/Popups/HeroUnlockPopup", Scenes::Current());
    for (int frame = 0; frame < 3; ++frame) Application::Step();
    // Text() is compared with its colour markup. The count shown is the cost plus what is left
    // over: with a cost of 30 and 2 left it reads 32/30. The [-] ends the font shade, so the slash
    // and the cost both fall under the idle shade.
    EXPECT_EQ(popup->Child<Label>("figurinesLabels")->Text(),
              fmt::format("{}{}[-]{}/{}", ColorList::GetFontString(hero->TileType, true), hero->FigCost() + 2,
                          ColorList::GetIdleString(hero->TileType, true), hero->FigCost()));
}

TEST_F(HeroFigures, TheUnlockTintsTheLevelTheFigurinesPlateAndTheTipInTheHerosShades) {
    const HeroPtr hero = HeroDB::GetData(kLockedRed);
    const Color font = ColorList::GetFontColor(hero->TileType), idle = ColorList::GetIdleColor(hero->TileType);
    UI_HeroUnlockPopup::Data = hero;
    UI_HeroUnlockPopup::FigurinesLeft = 2;
    const Ref<Node> popup = Layout::Instantiate("UI/Popups/HeroUnlockPopup", Scenes::Current());
    Application::Step();

    const Ref<Label> level = popup->Child<Label>("levelNameLabels");
    // The face lies halfway from the idle shade to white and the shadow halfway to black: an idle
    // channel of 0.6 gives 0.8 and 0.3.
    ExpectNear(level->color, (idle + Color::White) / 2);
    ExpectNear(level->shadowColor, (idle + Color::Black) / 2);
    // With a zero offset the shadow would lie exactly behind the letters, and its correct colour
    // would prove nothing.
    EXPECT_NE(level->shadow, Vec2()) << "the level's shade must show";
    ExpectNear(popup->Child("figurineBG")->color, font.WithAlpha(0.7f));
    ExpectNear(popup->Child("figurineCollectLabel")->color, font);
}

TEST_F(HeroFigures, TheUnlockShowsNoMoonOrFireAndBothCelebrationsPillTheStarsInTheIdleShade) {
    // Dark mode is opened on purpose: under this very condition the level-up popup lights its fire
    // for a dark hero, so the unlock popup staying without it is a real difference and not a
    // matter of progress.
    UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
    UserProfile::UpgradeHeroStars(kLockedDarkHero);
    for (const int index : {0, kLockedDarkHero}) {
        const HeroPtr hero = HeroDB::GetData(index);
        const Color idle = ColorList::GetIdleColor(hero->TileType);
        UI_HeroUnlockPopup::Data = hero;
        UI_HeroUnlockPopup::FigurinesLeft = 0;
        const Ref<Node> unlock = Layout::Instantiate("UI/Popups/HeroUnlockPopup", Scenes::Current());
        Application::Step();
        EXPECT_FALSE(unlock->Child("darkGlow")->IsActive()) << "hero " << index;
        EXPECT_FALSE(unlock->Child("darkGlowFire")->IsActive()) << "hero " << index;
        ExpectNear(unlock->Child("HeroGlow")->color, ColorList::GetFontColor(hero->TileType, 0.3f));
        // The alpha is taken from the popup itself, so the next check covers just the hue. The
        // same value is then demanded of the level-up popup, which ties the two pills to one
        // transparency.
        const float pillAlpha = unlock->Child("starsBorder")->color.a;
        ExpectNear(unlock->Child("starsBorder")->color, idle.WithAlpha(pillAlpha));
        unlock->Destroy();

        UI_CharacterInfo::SelectedHero = index;
        const Ref<Node> levelUp = Layout::Instantiate("UI/Popups/LevelUpPopup", Scenes::Current());
        Application::Step();
        ExpectNear(levelUp->Child("starsBorder")->color, idle.WithAlpha(pillAlpha));
        // These labels show the values from before the level-up, and all four must share the
        // hybrid face, the idle shadow and a visible shadow offset.
        for (const char* old : {"LevelDisplayLabels", "LevelNode/before", "attack/before", "health/before"}) {
            const Ref<Label> label = levelUp->Child<Label>(old);
            ExpectNear(label->color, ColorList::GetHybridColor(hero->TileType));
            ExpectNear(label->shadowColor, idle);
            EXPECT_NE(label->shadow, Vec2()) << old << " must cast its shade";
        }
        levelUp->Destroy();
        Application::Step();
    }
}

TEST_F(HeroFigures, TheLevelUpHaloIsTheHighlightAndOnlyADarkHeroByMoonlightStandsInItsFire) {
    UserProfile::UpgradeHeroStars(kLockedDarkHero);
    struct Case {
        int hero;
        bool moonlit;
    };
    // The moonlit cases must come last: the tutorial moment is set inside the loop and not taken
    // back, so a later case with moonlit false would run with dark mode already open.
    for (const Case c : {Case{0, false}, Case{kLockedDarkHero, false}, Case{0, true}, Case{kLockedDarkHero, true}}) {
        if (c.moonlit) UserProfile::SetTutorialMomentState(Enums::TutorialMoment::DarkModeIntro);
        const HeroPtr hero = HeroDB::GetData(c.hero);
        UI_CharacterInfo::SelectedHero = c.hero;
        const Ref<Node> popup = Layout::Instantiate("UI/Popups/LevelUpPopup", Scenes::Current());
        Application::Step();

        const std::string which = fmt::format("hero {}, dark mode {}", c.hero, c.moonlit ? "open" : "locked");
        ExpectNear(popup->Child("HeroGlow")->color, ColorList::GetHighlightColor(hero->TileType, 0.15f));
        // Both conditions are needed, so of the four cases the last alone expects fire: a dark
        // hero without moonlight and a light hero with it both stay unlit.
        const bool fire = hero->IsDark && c.moonlit;
        EXPECT_EQ(popup->Child("darkGlowFire")->IsActive(), fire) << which;
        EXPECT_EQ(popup->Child("darkGlow")->IsActive(), fire) << which;
        if (fire) {
            ExpectNear(popup->Child("darkGlowFire")->color, ColorList::GetFontColor(hero->TileType, 0.3f));
            ExpectNear(popup->Child("darkGlow")->color, ColorList::GetHighlightColor(hero->TileType));
        }
        popup->Destroy();
        Application::Step();
    }
}

TEST_F(HeroFigures, TheDetailsRibbonIsShadedForLightHeroesAndItsStripeAndOutlineFollowItsWidth) {
    UserProfile::UpgradeHeroStars(kLockedPurple);
    UserProfile::UpgradeHeroStars(kLockedDarkHero);
    const Ref<Node> details = Layout::Instantiate("Prefabs/Details/HeroDetails", Scenes::Current());
    Application::Step();
    // One details page serves both heroes. The light hero comes first and leaves a gradient on the
    // ribbon, so the dark hero passes only if UpdateStats clears it again.
    for (const int index : {kLockedPurple, kLockedDarkHero}) {
        const HeroPtr hero = HeroDB::GetData(index);
        UI_CharacterInfo::Data = hero;
        details->Require<UI_CharacterInfo>()->UpdateStats();

        const Ref<Sprite> ribbon = details->Child<Sprite>("Ribbon");
        const Ref<Node> stripe = details->Child("RibbonStripe"), outline = details->Child("RibbonOutline");
        EXPECT_EQ(ribbon->gradient.has_value(), !hero->IsDark);
        EXPECT_EQ(details->Child<Label>("ClassTypeLabels")->color, ribbon->color);
        // The stripe keeps to the body between the ribbon's two tails.
        EXPECT_EQ(stripe->Width(), ribbon->Width() - 34 - 4);
        // With a ribbon 200 wide the stripe is 162 and the outline 165. The outline's width is
        // compared for dark heroes alone, as it is hidden for light ones.
        EXPECT_EQ(outline->IsActive(), hero->IsDark);
        if (hero->IsDark) EXPECT_EQ(outline->Width(), stripe->Width() + 3);
    }
}

TEST_F(HeroFigures, ADarkHerosDetailsStandInItsOwnBoxAndTheEvolveCaptionTurnsWithTheLevelCap) {
    UserProfile::UpgradeHeroStars(kLockedPurple);
    // Thirty levels take this hero to its level cap, while the dark hero is merely unlocked and
    // stays below its own; the two assertions confirm both ends before the captions are compared.
    UserProfile::UpgradeHeroMultipleLevels(kLockedPurple, 30);
    UserProfile::UpgradeHeroStars(kLockedDarkHero);
    ASSERT_TRUE(HeroDB::GetData(kLockedPurple)->IsLevelMaxed());
    ASSERT_FALSE(HeroDB::GetData(kLockedDarkHero)->IsLevelMaxed());
    const Ref<Node> details = Layout::Instantiate("Prefabs/Details/HeroDetails", Scenes::Current());
    const Ref<Sprite> frame = details->Child<Sprite>("BG");
    // Read before the first frame and before any UpdateStats from the test, so that it is the
    // layout's own colour and not one that a hero has already put there.
    const Color layoutFrame = frame->color;
    Application::Step();
    const Ref<Label> evolve = details->Child<Label>("EvolveButton/caption");
    const Ref<Label> levelUp = details->Child<Label>("LevelUpButton/caption");
    const Color idleFace = evolve->color, idleOutline = evolve->outlineColor;
    // If the two outlines were equal, the checks at the cap would pass even when the caption never
    // changed.
    ASSERT_NE(idleOutline, levelUp->outlineColor) << "the layout's idle caption must differ from the level-up's";

    // The order makes the shared page switch both ways: from the dark box to the light one, and
    // for hero 8 into the look of the level cap.
    for (const int index : {kLockedDarkHero, kLockedPurple, 0}) {
        SCOPED_TRACE(fmt::format("hero {}", index));
        const HeroPtr hero = HeroDB::GetData(index);
        UI_CharacterInfo::Data = hero;
        // Whatever colour the box was left in, a dark hero's is white and a light one's the layout's.
        frame->color = Color{0.2f, 0.4f, 0.6f, 1};
        details->Require<UI_CharacterInfo>()->UpdateStats();

        EXPECT_EQ(frame->SpriteName(), hero->IsDark ? "HeroBoxDark" : "StoneBGframe") << "hero " << index;
        ExpectNear(frame->color, hero->IsDark ? Color::White : layoutFrame);
        EXPECT_EQ(details->Child<Sprite>("bgBg")->SpriteName(), hero->IsDark ? "StoneBGframeDark" : "StoneBGframe")
            << "hero " << index;
        const bool atCap = hero->IsLevelMaxed();
        ExpectNear(evolve->color, atCap ? levelUp->color : idleFace);
        ExpectNear(evolve->outlineColor, atCap ? levelUp->outlineColor : idleOutline);
        EXPECT_EQ(details->Child<Sprite>("EvolveButton/face")->SpriteName(),
                  atCap ? "StoneBGframeGreen" : "StoneBGframeButtonLight")
            << "hero " << index;
        EXPECT_EQ(details->Child<Sprite>("EvolveButton/shadow")->SpriteName(),
                  atCap ? "StoneBGframeGreenBottom" : "StoneBGframeButtonBottom")
            << "hero " << index;
    }
}

TEST_F(HeroFigures, TheFireGlowBurnsBehindEveryHeroThatIsUnlockedOrReadyAndTheDetailsShadowIsFaint) {
    UserProfile::AddFigurines(kLockedPurple, 40, false);
    // Enough figurines to make hero 67 ready without unlocking it. The cases then run through
    // unlocked, ready and locked twice, first for heroes below 66 and then from 66 on.
    UserProfile::AddFigurines(kLockedDarkHero + 1, 200, false);
    UserProfile::UpgradeHeroStars(kLockedDarkHero);
    struct Case {
        int hero;
        bool alight;
    };
    const Ref<Node> details = Layout::Instantiate("Prefabs/Details/HeroDetails", Scenes::Current());
    Application::Step();
    for (const Case c : {Case{0, true}, Case{kLockedPurple, true}, Case{kLockedRed, false}, Case{kLockedDarkHero, true},
                         Case{kLockedDarkHero + 1, true}, Case{kLockedDarkHero + 2, false}}) {
        const HeroPtr hero = HeroDB::GetData(c.hero);
        // Ties the hand-written flag to the hero's real state, so a change in costs stops the test
        // here and is not mistaken for a drawing error.
        ASSERT_EQ(hero->IsUnlocked() || hero->IsReadyToUnlock(), c.alight) << "hero " << c.hero;
        EXPECT_EQ(Card(c.hero)->Child("darkGlowFire")->IsActive(), c.alight) << "card of hero " << c.hero;

        UI_CharacterInfo::Data = hero;
        details->Require<UI_CharacterInfo>()->UpdateStats();
        EXPECT_EQ(details->Child("darkGlowFire")->IsActive(), c.alight) << "details of hero " << c.hero;
        // Being ready does not count here: such a hero has the fire but still the fainter shadow
        // of 0.1. The two values are close, hence a much tighter tolerance than ExpectNear uses.
        EXPECT_NEAR(details->Child("HeroShadow")->color.a, hero->IsUnlocked() ? 0.2f : 0.1f, 0.001f)
            << "details of hero " << c.hero;
    }
}

} // namespace
