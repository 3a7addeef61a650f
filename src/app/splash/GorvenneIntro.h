#pragma once

#include "app/SceneIndex.h"
#include "engine/Engine.h"

/// The logo that covers a scene load: it springs together, loads the next scene behind its bar, and that scene's own
/// logo then melts away.
class GorvenneIntro : public Component {
public:
    /// The next logo to start plays the intro and loads `SceneToLoad`; otherwise it plays the outro.
    static inline bool Intro = false;
    static inline int SceneToLoad = SceneIndex::kLobby;
    /// Keeps the splash up a little longer, so that its notices can be read.
    static inline bool waitISBN = false;
    /// The outro of a logo on show is running.
    static inline bool AnimatingLogo = false;

    /// Makes the next logo load the lobby.
    static void ArmForLobby();
    /// Covers the scene with a logo that loads the lobby: the way out of a battle, and into another language.
    static void ReloadLobby(NodeArg nest);

private:
    struct Part {
        Ref<Node> node;
        Vec2 position;
        Color color;
    };

    void Start() override;
    void OnDisable() override;
    void Scatter();
    Sequence PlayIntro();
    Sequence UpdateBar(std::shared_ptr<BackgroundLoad> load);
    Sequence PlayOutro();

    Ref<Node> bg = Child("bg");
    Ref<Node> loadingBar = Child("loadingBar");
    Ref<Node> allAssets = Child("allAssets");
    Color bgColor = bg->color;
    std::vector<Part> parts;
    bool playsOutro = false;
};
