#include "engine/scene/Scenes.h"

#include "engine/core/BakedFile.h"
#include "engine/core/Text.h"
#include "engine/scene/Layout.h"

#include <map>

namespace engine {
namespace {

constexpr float kLoadedProgress = 0.9f;
// Progress goes 0.3, 0.6, 0.9 over three frame ends, and the fourth switches unless the load is
// held.
constexpr float kProgressPerFrame = 0.3f;

struct Request {
    std::string layout;
    int index = -1;
    std::shared_ptr<BackgroundLoad> background;
};

std::vector<std::string> sceneList;
std::map<int, int> standIns;
int currentIndex = -1;
std::optional<Request> request;

Ref<Node> current;
Ref<Node> persistent;

std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;
std::vector<Ref<Node>> unbuiltUnder;
std::vector<Ref<Node>> doomedNodes;
std::vector<Ref<Component>> doomedComponents;

void CollectComponents(const Node& node, std::vector<Ref<Component>>& all) {
    for (Ref<Component>& component : node.Components()) all.push_back(std::move(component));
    for (const auto& child : node.OwnedChildren()) CollectComponents(*child, all);
}

std::vector<Ref<Component>> ComponentsUnder(const Node& node) {
    std::vector<Ref<Component>> all;
    CollectComponents(node, all);
    return all;
}

/// A layout loads within a frame, so a background load's progress is only a short, even ramp.
bool AdvanceRequest() {
    if (!request) return false;
    BackgroundLoad* load = request->background.get();
    if (!load) return true;
    if (load->progress >= kLoadedProgress) return !load->held;
    load->progress = std::min(kLoadedProgress, load->progress + kProgressPerFrame);
    return false;
}

} // namespace

void Scenes::SetList(std::vector<std::string> layoutPaths) {
    sceneList = std::move(layoutPaths);
    standIns.clear();
}

void Scenes::SetStandIn(int index, int standIn) {
    standIns[index] = standIn;
}

std::optional<int> Scenes::IndexOf(std::string_view name) {
    // The slash on both sides makes whole names match: "menu" finds "screens/menu" but not
    // "screens/mainmenu". Case is ignored, and the first match in the list wins.
    const std::string tail = ToLower('/' + std::string(name));
    for (int index = 0; index < std::ssize(sceneList); ++index)
        if (ToLower('/' + sceneList[index]).ends_with(tail)) return index;
    return std::nullopt;
}

int Scenes::CurrentIndex() {
    return currentIndex;
}

// A later request replaces an earlier one. An index outside the list throws std::out_of_range and
// leaves the pending request as it was.
void Scenes::Load(int index) {
    request = {sceneList.at(index), index};
}

std::shared_ptr<BackgroundLoad> Scenes::LoadInBackground(int index) {
    request = {sceneList.at(index), index, std::make_shared<BackgroundLoad>()};
    return request->background;
}

void Scenes::LoadLayout(std::string path) {
    request = {std::move(path)};
}

Node& Scenes::Root() {
    // Never freed: at exit, components would be destroyed after the statics that they use.
    static Node* const root = [] {
        auto* node = new Node;
        // With no parent, the root could not become active through MarkActivity, and nothing under
        // it would show.
        node->activeInTree = true;
        return node;
    }();
    return *root;
}

Node& Scenes::Current() {
    if (!current) {
        current = Root().AddChild("");
        // Puts the scene ahead of the persistent nodes in tree order, also when it is made anew
        // after them.
        current->SetSiblingIndex(0);
    }
    return *current;
}

Node& Scenes::Persistent() {
    if (!persistent) persistent = Root().AddChild("");
    return *persistent;
}

void Scenes::StartSoon(Component& component) {
    unstarted.emplace_back(&component);
}

void Scenes::RemoveAtEndOfFrame(Node* node) {
    doomedNodes.emplace_back(node);
}

void Scenes::RemoveAtEndOfFrame(Component* component) {
    doomedComponents.emplace_back(component);
}

void Scenes::StartNewComponents() {
    // By index: starting one may add more.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        // A copy, not a reference, since Start may grow the vector and move its elements.
        const Ref<Component> component = unstarted[i];
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        updating.push_back(component);
        lateUpdating.push_back(component);
        component->Call(&Component::Start);
    }
    unstarted.clear();
}

void Scenes::Update() {
    CallEach(updating, &Component::Update, &Component::wantsUpdate);
}

void Scenes::LateUpdate() {
    CallEach(lateUpdating, &Component::LateUpdate, &Component::wantsLateUpdate);
}

void Scenes::CallEach(std::vector<Ref<Component>>& list, void (Component::*callback)(), bool Component::*wanted) {
    // Leaving the list is final: only StartNewComponents adds to it, once per component. One that
    // is merely not running stays and is skipped below.
    std::erase_if(list, [&](const Ref<Component>& component) { return !component || !(*component.*wanted); });
    for (const Ref<Component>& component : list)
        if (component->running) component->Call(callback);
}

void Scenes::TellUnbuilt(Node& standalone) {
    unbuiltUnder.emplace_back(&standalone);
}

void Scenes::DeliverUnbuilt() {
    // The queue is emptied first, so parts reported by these callbacks wait for the next delivery.
    for (const Ref<Node>& node : std::exchange(unbuiltUnder, {}))
        if (node && !node->IsDoomed())
            for (const Ref<Component>& component : node->Components())
                if (!component->removed) component->Call(&Component::OnPartUnbuilt);
}

void Scenes::EndFrame() {
    DeliverUnbuilt();
    CarryOutRemovals();
    if (AdvanceRequest()) SwitchScene();
}

void Scenes::CarryOutRemovals() {
    // Last callbacks may doom more, so this repeats until both queues stay empty.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            Retire({component});
            component->node.Remove(*component);
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes, {}))
            if (node) RemoveNow(*node);
    }
}

void Scenes::RemoveNow(Node& node) {
    // Hiding comes first, so components are told of it while still in the tree. They are collected
    // afterwards, since those callbacks may change the subtree. Dropping what Detach returns frees
    // it.
    node.SetActive(false);
    Retire(ComponentsUnder(node));
    node.Detach();
}

// Every last callback runs while all that is going can still be reached.
void Scenes::Retire(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        // All are marked before the first OnDestroy runs; those that never woke get none.
        component->removed = true;
        component->RefreshActivity();
    }
    for (const Ref<Component>& component : components)
        if (component->awake) component->Call(&Component::OnDestroy);
    Scheduler::Sweep();
}

void Scenes::SwitchScene() {
    // Cleared before the build, so a load requested by the new scene as it wakes or starts is kept
    // for the next EndFrame.
    const Request next = *std::exchange(request, std::nullopt);
    RemoveNow(Current());
    currentIndex = next.index;
    if (next.background) *next.background = {.progress = 1, .done = true};

    // Failures are noticed by this count changing, as they may also come from components while
    // they start, outside the try block.
    const int halfBuilt = Layout::HalfBuilt();
    try {
        Layout::Instantiate(next.layout, Current());
    } catch (const std::exception& error) {
        return GiveUp(next.layout, error.what());
    }
    StartNewComponents();
    if (Layout::HalfBuilt() != halfBuilt) return GiveUp(next.layout, Layout::LastFailure());
    // A part that stands alone closes before the scene is told that it has loaded.
    DeliverUnbuilt();
    // Starts whatever the OnPartUnbuilt callbacks have added, and the count is checked again for
    // the same reason.
    StartNewComponents();
    if (Layout::HalfBuilt() != halfBuilt) return GiveUp(next.layout, Layout::LastFailure());
    Loaded.Raise(currentIndex);
    CarryOutRemovals();
}

void Scenes::GiveUp(const std::string& layout, const std::string& problem) {
    RemoveNow(Current());
    CarryOutRemovals();
    const auto standIn = standIns.find(currentIndex);
    if (standIn == standIns.end() || currentIndex < 0) {
        Log::Fault(fmt::format("{}: the scene {} cannot be built, and the game closes", problem, layout));
        BakeDamage::Report("screens", problem);
        return;
    }
    Log::Fault(fmt::format("{}: the scene {} cannot be built, and {} loads in its place", problem, layout,
                           sceneList.at(standIn->second)));
    Load(standIn->second);
}

void Scenes::NotifyPause(bool paused) {
    for (const Ref<Component>& component : ComponentsUnder(Root()))
        if (component->IsActiveInTree()) Guarded("pausing", [&] { component->OnApplicationPause(paused); });
}

void Scenes::NotifyQuit() {
    for (const Ref<Component>& component : ComponentsUnder(Root()))
        if (component->IsActiveInTree()) component->Call(&Component::OnApplicationQuit);
}

void Scenes::RemoveEverything() {
    // The scene goes first, so its last callbacks can still reach the persistent nodes. The
    // request is dropped last, along with any that those callbacks made.
    RemoveNow(Current());
    RemoveNow(Persistent());
    CarryOutRemovals();
    request.reset();
    currentIndex = -1;
}

} // namespace engine
