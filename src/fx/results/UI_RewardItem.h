#pragma once

#include "data/records/HeroData.h"
#include "data/records/PrizeData.h"
#include "engine/Engine.h"

namespace engine {
class SpriteAnimation;
}

/// One prize as a card: what it is, how many, and for a hero how far that brings them.
class UI_RewardItem : public Component {
public:
    using Data = PrizeData;

    static constexpr int OffsetCard = 120;
    /// Some card is making its entrance.
    static inline bool Animating = false;

    /// Fills the card from a prize that has been granted already, and leaves it unseen.
    void Init(Data data);
    /// Flies from `origin`, in the world, to its place. Unless it is the `last`, it then moves its row on.
    Sequence AnimateEntrance(Vec2 origin, bool last);
    /// Ends the highlight of a rare hero.
    void FinishShowing();

    Data ItemData;

protected:
    /// The colours of an amount: at the top of its digits, at their foot, and round them.
    struct TextStyle {
        void ApplyTo(Label& label) const;

        Color top;
        Color foot = top;
        Color outline = Label::kInk;
    };

    /// Draws `ItemData` by its kind.
    virtual void ShowPrize();
    /// The factor on every duration.
    virtual float spd() const;
    void ShowGold(bool dark, int multiplier);
    void ShowGoldChestKey(bool dark);
    /// `grade` is 0 for the golden chest's key, 1 for the magic chest's and 2 for the super chest's.
    void ShowKey(int grade, bool dark, int owned, int cost);
    void ShowCurrency(std::string icon, std::string amount, const TextStyle& style);

private:
    static bool IsPrizeDoubled(Enums::LevelDrop drop);
    void ShowToken();
    void ShowFigurine();
    void ShowHero(bool isToken);
    void ShowIngredient();
    void ShowMultiplier(Enums::LevelDrop drop, int multiplier, const TextStyle& style);
    void ShowSubTitle(const std::string& text);
    void ShowProgress(int owned, int needed);
    void CheckForTierLabels(Enums::HeroTier tier);
    void CheckForRepeatedFigurines();
    bool IsConverted() const { return convertedData.Type == Enums::ItemType::Token; }

    Sequence FlyOut(Vec2 origin);
    Sequence RevealDetails();
    void GrowBar(float seconds, float flashSeconds);
    void CelebrateFullBar();
    Sequence ConvertToTokens();
    void TurnIntoToken(float seconds);

    Ref<Node> fader = &GetNode();
    Ref<Node> background = Child("background");
    Ref<Node> backgroundGlow = Child("backgroundGlow");
    Ref<Sprite> gradientBG = Child<Sprite>("gradientBG");
    Ref<Node> FXStarBurst = Child("FXStarBurst");
    Ref<SpriteAnimation> SmokePoof = Child<SpriteAnimation>("SmokePoof");
    Ref<Node> prizeScaler = Child("prizeScaler");
    Ref<Sprite> prizeIcon = Child<Sprite>("prizeIcon");
    Ref<Label> TitleNameLabel = Child<Label>("TitleNameLabel");
    Ref<Label> SubTitleNameLabels = Child<Label>("SubTitleNameLabels");
    Ref<Label> amountLabels = Child<Label>("amountLabels");
    Ref<Label> amountLabelsBottom = Child<Label>("amountLabelsBottom");
    Ref<Label> unlockedTextLabels = Child<Label>("unlockedTextLabels");
    Ref<Label> CountLabel = Child<Label>("CountLabel");
    Ref<Node> ProgressNode = Child("ProgressNode");
    Ref<Sprite> ProgressBar = Child<Sprite>("ProgressBar");
    Ref<Node> ProgressBarBG = Child("ProgressBarBG");
    Ref<Node> levelupNode = Child("levelupNode");
    Ref<Node> notification = Child("notification");
    std::array<Ref<Node>, 3> tierNodes{Child("RareNode"), Child("EpicNode"), Child("LegendaryNode")};
    /// The plain card's, then rare, epic and legendary.
    std::vector<Color> TierColors = Setting<std::vector<Color>>("tierColors");
    /// Rare, then epic and legendary.
    std::vector<Color> TierGlowColors = Setting<std::vector<Color>>("tierGlowColors");
    float barWidth = ProgressBar->Width();
    float bgAlpha = background->Alpha();

    HeroPtr hd;
    /// The tokens that the figurines of an owned hero become.
    Data convertedData;
    int count = 0;
    int countTotal = 0;
    bool showTopCount = false;
    bool showBottomCount = false;
    bool showSubTitle = false;
    bool quickloot = false;
};
