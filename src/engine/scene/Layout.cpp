/*
 * Turns expanded blueprints into trees of nodes with components, through registries of factories
 * that are filled before main(). Building by path loads the blueprint and hands it to the
 * recursive `Build`, which configures a node, adopts its child nodes and then attaches its
 * components. A failed build by path raises `failures`; `declined` rises when a standalone node or
 * a `Try` call takes the failure in.
 */
#include "engine/scene/Layout.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"

#include <deque>
#include <map>

namespace engine {
namespace {

/// A function's static, because registration runs before main() in no fixed order.
template <class Factory>
std::map<std::string, Factory, std::less<>>& Registry() {
    // One map per factory type, so an element tag and a component name never clash.
    static std::map<std::string, Factory, std::less<>> registry;
    return registry;
}

template <class Factory>
Factory Lookup(const std::string& name, const Attributes& element) {
    const auto found = Registry<Factory>().find(name);
    if (found == Registry<Factory>().end()) element.Fail("no element or component is called \"" + name + "\"");
    return found->second;
}

int verifying = 0;

/// A function's static, since the names are added before main() in no fixed order. A deque keeps each in place.
std::deque<std::string>& NamedList() {
    static std::deque<std::string> named;
    return named;
}

// Told by the first letter alone: `Toggle` is a component, `node` an element.
bool IsComponent(const Blueprint& blueprint) {
    return blueprint.tag.front() >= 'A' && blueprint.tag.front() <= 'Z';
}

} // namespace

REGISTER_ELEMENT("node", Node);

const std::string& Layout::AddNamed(std::string path) {
    return NamedList().emplace_back(std::move(path));
}

std::vector<std::string> Layout::NamedPaths() {
    std::vector<std::string> paths(NamedList().begin(), NamedList().end());
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

bool Layout::Exists(std::string_view path) {
    return Blueprint::Exists(path);
}

Ref<Node> Layout::Instantiate(std::string_view path, NodeArg parent) {
    std::unique_ptr<Node> built;
    try {
        built = Build(path);
    } catch (const std::exception&) {
        TakeIn(*parent);
        throw;
    }
    return parent->Adopt(std::move(built));
}

void Layout::TakeIn(Node& parent) {
    // Starts at the parent itself. With no standalone node on the way up, `declined` stays put and
    // `HalfBuilt` remains one higher.
    for (Node* node = &parent; node; node = node->parent) {
        if (!node->standalone) continue;
        ++declined;
        Scenes::TellUnbuilt(*node);
        return;
    }
}

std::unique_ptr<Node> Layout::Build(std::string_view path) {
    try {
        return Build(Blueprint::Load(path));
    } catch (const std::exception& error) {
        ++failures;
        lastFailure = error.what();
        throw;
    }
}

Ref<Node> Layout::TryInstantiate(std::string_view path, NodeArg parent, std::string_view what) {
    std::unique_ptr<Node> built = TryBuild(path, what);
    return built ? parent->Adopt(std::move(built)) : Ref<Node>();
}

std::unique_ptr<Node> Layout::TryBuild(std::string_view path, std::string_view what) {
    try {
        return Build(path);
    } catch (const std::exception& error) {
        // Evens out the failure that `Build` counted: with both counts at 0 before, each is now 1
        // and `HalfBuilt` is still 0.
        ++declined;
        Log::Fault(fmt::format("{}: {} cannot be built, and is not shown", error.what(), what));
        return nullptr;
    }
}

void Layout::Verify(std::string_view path) {
    const Blueprint blueprint = Blueprint::Read(path);
    struct Scope {
        Scope() { ++verifying; }
        ~Scope() { --verifying; }
    } scope;
    // Calls the overload for blueprints directly, which by itself touches neither the counts nor
    // `LastFailure`. The scope lowers `verifying` even when this throws.
    Build(blueprint);
}

bool Layout::IsVerifying() {
    return verifying > 0;
}

std::unique_ptr<Node> Layout::Build(const Blueprint& blueprint) {
    const Attributes& attributes = *blueprint.attributes;
    std::unique_ptr<Node> node = Lookup<NodeFactory>(blueprint.tag, attributes)();
    node->source = blueprint.attributes;
    node->Configure(attributes);

    // Child nodes go first wherever they stand in the file, since components bind to them while
    // being constructed.
    for (const Blueprint& child : blueprint.children)
        if (!IsComponent(child)) node->Adopt(Build(child));
    for (const Blueprint& child : blueprint.children) {
        if (!IsComponent(child)) continue;
        node->Attach(Lookup<ComponentFactory>(child.tag, *child.attributes), child.attributes);
        // Only after the constructor has run, as its field initialisers read the settings.
        child.attributes->RequireAllRead();
    }
    // These share the node's own attributes, so the check for unread ones waits until they too are
    // attached.
    for (const std::string& name : attributes.Get<std::vector<std::string>>("component"))
        node->Attach(Lookup<ComponentFactory>(name, attributes), blueprint.attributes);

    attributes.RequireAllRead();
    return node;
}

void Layout::Define(const std::string& path, std::string_view xml) {
    Blueprint::Define(path, xml);
}

bool Layout::RegisterElement(std::string_view tag, NodeFactory factory) {
    // A tag registered twice keeps its first factory, and the second call returns false.
    return Registry<NodeFactory>().emplace(tag, factory).second;
}

bool Layout::RegisterComponent(std::string_view name, ComponentFactory factory) {
    return Registry<ComponentFactory>().emplace(name, factory).second;
}

} // namespace engine
