#pragma once

#include "app/popups/PopupHelper.h"
#include "data/records/StoreData.h"

class UI_Store;

/// A stall's scenery, from the sky to the booth, and everything that plays on it. It never changes the record.
/// Its nodes are in half units.
class UI_StoreWidgets : public PopupHelper {
public:
    void SetupStore(Ref<UI_Store> store);
    /// Shows what the stars decide.
    void UpdateVisuals(bool animate);
    /// Day, while a sale runs (true), or night.
    void UpdateStatus(bool status);
    /// Lets the night fall on the booth itself.
    void ShadeStall(bool night);
    void UpdateCloudsColor(bool daylight);
    void ShowDog();
    void UpdateDog();
    void UnlockStoreVisuals();
    void TutorialOpen();

    void AnimateClick();
    void BounceStall(float intensity);
    void FlashFX();
    void AnimateOpening(bool showMedal);
    void AnimateUpgrade();
    void AnimateTimerUpMoment();
    void ShowCollectFX();

    /// Brings the vendor's count and the stall's bar up to the present.
    void UpdateCollectedGold(bool instant);
    /// Writes the takings of a whole sale on the heap.
    void ShowPayout();
    void ShowCollectionItems(bool state);
    void UpdateCollectFont();
    Sequence AnimateCollecting(int gold, int xp, int darkGold);

    /// Drops an item for each star. Those of a level-up fly off by themselves; others wait for `CollectAllEvos`.
    void ShowEvoDrops(bool levelup);
    void CollectAllEvos();

    Ref<UI_Store> myStore;
    const Ref<Sprite> StoreSprite = Child<Sprite>("StoreSprite");
    const Ref<Sprite> LockedSign = Child<Sprite>("LockedSign");
    const Ref<Sprite> Path = Child<Sprite>("Path");
    const Ref<Node> moverNode = Child("moverNode");
    const Ref<Node> PadlockChain = Child("PadlockChain");
    const Ref<Node> signAlpha = Child("signAlpha");
    const Ref<Node> ClosedUI = Child("ClosedUI");
    const Ref<Node> ReadySign = Child("ReadySign");
    const Ref<Node> ReadyNode = Child("signAlpha/ReadyNode");
    const Ref<Node> OpenClock = Child("OpenClock");
    const Ref<Node> VendorCoin = Child("VendorCoin");

private:
    struct Drop {
        Ref<Sprite> item;
        SequenceHandle appearance;
    };

    const StoreData& Data() const;
    /// The sprites that the layout gives this tag.
    std::vector<Ref<Sprite>> Tagged(std::string_view tag) const;
    void Attach(Ref<UI_Store> store);
    void ShowRegion();
    void ShowSideProps();
    void ShowIngredients(bool animate);
    Color NightTint() const;
    void OnDarkMode(bool on);
    void OnLobbyEntrance(bool on);
    Sequence AnimateParallax();
    void FillGaps(bool on);
    void SetupClouds();
    Sequence Drift(Ref<Node> cloud, int order);

    void AnimateFXs(bool showMedal);
    void RenameCoinCounter(int value);
    Sequence UpdateCollectedGoldCoroutine(int amount, bool instant);
    Sequence CountTakingsDown(int gold, int darkGold);
    void PulseCollectSign(Color face, Color shade, Color glow);
    std::vector<Ref<Sprite>> CreateEvos(int amount);
    Sequence ShowEvoForCollection(Ref<Sprite> evo, int order, bool levelup);
    Sequence FinishEvoCollection(Ref<Sprite> evo, int order);

    // From the back to the front.
    Ref<Node> skyBG = Child("skyBG");
    Ref<Sprite> sky = Child<Sprite>("sky");
    std::vector<Ref<Node>> Clouds = Children("cloud");
    Ref<Node> Rainbow = Child("Rainbow");
    Ref<Sprite> mountains = Child<Sprite>("mountains");
    Ref<Sprite> trees = Child<Sprite>("trees");
    Ref<Sprite> house = Child<Sprite>("house");
    std::vector<Ref<Sprite>> meadows = Children<Sprite>("meadow");
    Ref<Sprite> bush = Child<Sprite>("bush");
    Ref<Node> twilight = Child("twilight");
    Ref<Sprite> grass = Child<Sprite>("grass");
    Ref<Sprite> grassTop = Child<Sprite>("grassTop");
    Ref<Sprite> GroundGradient = Child<Sprite>("GroundGradient");
    Ref<Node> LockedProps = Child("LockedProps");
    Ref<Node> UnLockedProps = Child("UnLockedProps");
    std::vector<Ref<Node>> SideRopes = Children("SideRope");
    std::vector<Ref<Sprite>> sideProps = Children<Sprite>("sideprop");
    std::vector<Ref<Sprite>> IngredientSprites = Children<Sprite>("IngredientSprite");
    Ref<SpriteAnimation> VendorSprite = Child<SpriteAnimation>("VendorSprite");
    Ref<SpriteAnimation> dog = Child<SpriteAnimation>("dog");
    Ref<Node> coinSignOffsetNode = Child("coinSignOffsetNode");
    Ref<Node> VendorCoinBackground = Child("VendorCoinBackground");
    Ref<Label> GoldCounterLabels = Child<Label>("GoldCounterLabels");
    Ref<Node> CollectNode = Child("CollectNode");
    Ref<Label> CollectCoinsLabel = Child<Label>("CollectCoinsLabel");
    Ref<Label> CollectCoinsLabelDark = Child<Label>("CollectCoinsLabelDark");
    Ref<Node> CollectFader = Child("CollectFader");
    Ref<Label> CollectSignLabels = Child<Label>("CollectSignLabels");
    Ref<Node> CollectSignGlow = Child("CollectSignGlow");
    Ref<Sprite> evoModel = Child<Sprite>("evoModel");
    Ref<Label> HoverFXLabels = Child<Label>("HoverFXLabels");
    Ref<Node> Flasher = Child("Flasher");

    /// Tinted at night.
    std::vector<Ref<Sprite>> ToDarkenObjs = Tagged("darkens");
    /// Swapped for their night twins.
    std::vector<Ref<Sprite>> DayNightObjs = Tagged("twinned");
    std::vector<Ref<Sprite>> backgroundScalers{sky, mountains, trees, house, bush, grass, Path, grassTop};

    Color skyDayColor = Setting<Color>("skyDayColor");
    Color skyNightColor = Setting<Color>("skyNightColor");
    Color skyNightColorLocked = Setting<Color>("skyNightColorLocked");
    Color darkCloudColor = Setting<Color>("darkCloudColor");
    Color darkerCloudColor = Setting<Color>("darkerCloudColor");

    /// A layer of the entrance: how far it drops, and how long it takes to come back.
    struct Layer {
        Ref<Node> node;
        float restY;
        float drop;
        float seconds;
    };
    std::vector<Layer> parallax;
    SequenceHandle entrance;
    bool isLocked = false;
    /// What the vendor's counter last aimed at.
    int localGold = 0;
    SequenceHandle counting;
    /// The items that lie waiting.
    std::vector<Drop> evos;
};
