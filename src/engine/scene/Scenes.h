#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A scene that is loading while the present one plays.
struct BackgroundLoad {
    /// Stops at 0.9 until the scene takes over.
    float progress = 0;
    /// Keeps the loaded scene waiting.
    bool held = false;
    bool done = false;
};

/// The tree of everything that exists: one scene, the persistent nodes beside it, and their components' life cycle.
class Scenes {
public:
    /// The layouts of the scenes, by index.
    static void SetList(std::vector<std::string> layoutPaths);
    /// When the scene at `index` cannot be built, or a build fails as it starts, what was made of it goes, and the
    /// scene at `standIn` loads in its place; without a stand-in, the game closes as for a damaged bake.
    static void SetStandIn(int index, int standIn);
    /// Takes a layout's path or just its last name.
    static std::optional<int> IndexOf(std::string_view name);
    /// -1 before the first.
    static int CurrentIndex();

    /// Replaces the scene at the end of the frame.
    static void Load(int index);
    static std::shared_ptr<BackgroundLoad> LoadInBackground(int index);
    /// Replaces the scene at the end of the frame with any layout.
    static void LoadLayout(std::string path);
    /// After a scene has woken and started whole, with its index. What a scene charges for is charged here, so that a
    /// scene that could not be built charges nothing.
    static inline Signal<int> Loaded;

    /// Above the scene and the persistent nodes.
    static Node& Root();
    /// Holds the scene's layout and whatever else is to go when the scene does.
    static Node& Current();
    /// Holds what survives loads.
    static Node& Persistent();
    static void MakePersistent(NodeArg node) { node->SetParent(&Persistent()); }

    /// For a node outside a component's own subtree. Throws if it is not there.
    template <class T = Node>
    static Ref<T> Find(std::string_view path) {
        return Root().Child<T>(path);
    }

private:
    friend class Application;
    friend class Component;
    friend class Layout;
    friend class Node;

    static void StartSoon(Component& component);
    static void RemoveAtEndOfFrame(Node* node);
    static void RemoveAtEndOfFrame(Component* component);

    /// A layout failed to build under that `standalone` node; its components hear of it soon.
    static void TellUnbuilt(Node& standalone);
    static void DeliverUnbuilt();

    static void StartNewComponents();
    static void Update();
    static void LateUpdate();
    static void EndFrame();
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static void RemoveEverything();

    static void CallEach(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::*wanted);
    static void CarryOutRemovals();
    static void RemoveNow(Node& node);
    static void Retire(const std::vector<Ref<Component>>& components);
    static void SwitchScene();
    /// The scene that has just been made is taken away, and why is logged; its stand-in is asked for.
    static void GiveUp(const std::string& layout, const std::string& problem);
};

} // namespace engine
