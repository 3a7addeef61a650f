#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <filesystem>

namespace engine {

struct Blueprint;

/// A resource path as a template argument: Layout::Named<"Prefabs/Tile">.
template <size_t size>
struct LayoutPath {
    consteval LayoutPath(const char (&path)[size]) { std::copy_n(path, size, text); }
    constexpr std::string_view View() const { return {text, size - 1}; }

    char text[size];
};

/// Makes nodes and components from layout files. docs/layouts.md describes the format.
class Layout {
public:
    /// Makes a path that the code builds from parts, as a popup's from its name, one of those of `Named`; returns it.
    static const std::string& AddNamed(std::string path);

private:
    template <LayoutPath path>
    struct Known {
        static inline const bool added = (AddNamed(std::string(path.View())), true);
    };

public:
    /// A layout that the code loads by name, as `Instantiate(Layout::Named<"Prefabs/Tile">, parent)`. Every name so
    /// written is known before main() runs, so that the start can check that the file of each one is there.
    template <LayoutPath path>
    static constexpr std::string_view Named = (static_cast<void>(&Known<path>::added), path.View());
    /// Every one, sorted.
    static std::vector<std::string> NamedPaths();

    /// `path` is a resource path, such as "UI/Popups/ShopPopup".
    static bool Exists(std::string_view path);

    /// Adds the layout's root as the last child of `parent`; if it shows there, its components wake inside this call.
    /// Throws a `LayoutError` for a missing or faulty file; under a `standalone` node, that node answers for it.
    static Ref<Node> Instantiate(std::string_view path, NodeArg parent);
    /// The same, still outside the tree: nothing has woken yet.
    static std::unique_ptr<Node> Build(std::string_view path);
    /// For a screen that the player can do without: one that cannot be built is logged as a fault, with what it was
    /// to be (`what`), and nothing is added. Absent then.
    static Ref<Node> TryInstantiate(std::string_view path, NodeArg parent, std::string_view what);
    /// The same, still outside the tree. Null then.
    static std::unique_ptr<Node> TryBuild(std::string_view path, std::string_view what);

    /// Counts the layouts that failed to build, whoever caught the error. A screen compares the count before and after
    /// it is entered.
    static int Failures() { return failures; }
    /// Counts only those that no `TryInstantiate` and no standalone node took in: whatever was being made when they
    /// failed is half made. A scene compares this count, since the screens that it opens as it starts may do without
    /// their own.
    static int HalfBuilt() { return failures - declined; }
    /// The error of the last failure.
    static const std::string& LastFailure() { return lastFailure; }

    /// Builds the file afresh outside the tree and drops what it made, so that every attribute is read as the nodes
    /// and components read it. Pictures are not required, so the atlases need not be loaded. Throws a `LayoutError`.
    static void Verify(std::string_view path);
    /// While `Verify` builds, a picture that is not found is no fault.
    static bool IsVerifying();

    /// Gives a path a layout that is not among the resources, for tests and tools.
    static void Define(const std::string& path, std::string_view xml);

    using NodeFactory = std::unique_ptr<Node> (*)();
    static bool RegisterElement(std::string_view tag, NodeFactory factory);
    static bool RegisterComponent(std::string_view name, ComponentFactory factory);

private:
    static std::unique_ptr<Node> Build(const Blueprint& blueprint);
    /// A build under `parent` failed: the nearest standalone node at or above it takes the failure in.
    static void TakeIn(Node& parent);

    static inline int failures = 0;
    static inline int declined = 0;
    static inline std::string lastFailure;
};

} // namespace engine

/// In a component's source: lets layouts name it.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool kRegistered##Class = engine::Layout::RegisterComponent(                         \
        #Class, []() -> std::unique_ptr<engine::Component> { return std::make_unique<Class>(); })

/// In the source of a kind of node: gives it an element in layouts.
#define REGISTER_ELEMENT(tag, Class)                                                                                   \
    [[maybe_unused]] static const bool kRegistered##Class = engine::Layout::RegisterElement(                           \
        tag, []() -> std::unique_ptr<engine::Node> { return std::make_unique<Class>(); })
