#pragma once

#include "data/records/StoreData.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/ParticleEmitter.h"

#include <array>

class BossPacer;
class UI_Store;
class UI_StoreButton;
class UI_TrayDots;

/// The market town of the lobby: a strip of stalls, one to a page, and the weather over it.
class StoreManager : public Component {
public:
    static inline Ref<StoreManager> Instance;
    /// The stalls that the player can see, in town order, and their thumbnails.
    static inline std::vector<Ref<UI_Store>> Stores;
    static inline std::vector<Ref<UI_StoreButton>> StoreButtons;
    /// A stall goes by the first grade of its enemy.
    static constexpr std::array<Enums::EnemyType, 30> StoreTypes = [] {
        std::array<Enums::EnemyType, 30> types{};
        for (size_t i = 0; i < types.size(); ++i) types[i] = static_cast<Enums::EnemyType>(3 * i);
        return types;
    }();
    /// The width of the post between two pages.
    static inline int DividerGap = 0;
    /// The stall that this visit began at.
    static inline int autoscroll = 0;
    /// This visit is a rainy one. The rain shows only over a stall that is at night.
    static inline bool IsRaining = false;
    /// While this is off the rain neither starts nor stops.
    static inline bool RainAllowed = true;
    /// A popup has paused the rain.
    static inline bool ResumeRaining = false;
    // The repair of missed unlocks runs once a run in each campaign.
    static inline bool checkedForUnlocksFail = false;
    static inline bool checkedForUnlocksFailDark = false;

    /// The stall in the middle of the screen; absent outside the lobby.
    static Ref<UI_Store> SelectedStore();
    static void SetSelectedStore(Ref<UI_Store> store) { _selectedStore = std::move(store); }
    /// Scrolls there.
    void SelectStore(int index);
    /// After anything that can change what a stall is ready for.
    void RefreshAllStatus();
    void ShowEvoFeedback(Enums::Evos evo, bool completed);

    void ToggleRain(bool state);
    /// A popup that covers the town opens (true) or closes.
    void CheckForRain(bool on);
    /// The same, from a popup that may open where there is no town.
    static void PauseRain(bool on) {
        if (Instance) Instance->CheckForRain(on);
    }

    /// The boss and the guards that besiege the next stall.
    std::vector<Ref<Sprite>> GetStallEnemies() const;
    void SetupNextBossPacer(int index);
    void DisableBossPacer();
    /// `position` is in world units.
    void ShowPixelParticles(Vec2 position, Color color, int particles);

    const Ref<ScrollView> storeScroll = Child<ScrollView>("storeScroll");

private:
    void Wake() override;
    void Start() override;
    void Setup();
    void CheckForUnlockStoreFails();
    void CreateStores(const std::vector<StorePtr>& stalls);
    void PlaceBossPacer(const std::vector<StorePtr>& stalls);
    Sequence SelectStartingStore(int index);
    void OnStoreCentered(Ref<Node> page);
    void DragStarted();

    static bool DrawRain();
    void OnMainLobby(bool on);
    Sequence ToggleOnRainDelayed();
    void CeaseRainingMomentarily(bool on);
    void UpdateRainDropPosition();
    void SetupRainParticles();
    Sequence AnimateDropParallax();

    static inline Ref<UI_Store> _selectedStore;

    Ref<Node> ui_store_template = Child("ui_store_template");
    Ref<Node> buttonModel;
    Ref<Node> dividerRight = Child("dividerRight");
    Ref<Node> dividerLeft = Child("dividerLeft");
    Ref<CenterOnChild> storeCenterer = Child<CenterOnChild>("storeScroll");
    Ref<UI_TrayDots> trayDots;
    Ref<BossPacer> bossPacer;
    /// Takes over at the next stall, once the besieged one is inaugurated.
    Ref<BossPacer> _bossPacerCopy;
    Ref<ParticleEmitter> rainParticles = Child<ParticleEmitter>("rainParticles");
    Ref<ParticleEmitter> rainDropParticles = Child<ParticleEmitter>("rainDropParticles");
    Ref<ParticleEmitter> pixelParticles = Child<ParticleEmitter>("pixelParticles");
    bool _rainStatus = false;
    /// The splashes are following the street as it slides in.
    bool animating = false;
    /// On the way to the starting stall, leaving undrawn those between it and the first.
    bool glidingIn = false;
};
