#pragma once

#include "engine/scene/Attributes.h"

#include <memory>

namespace engine {

/// One element of a layout, with its templates, repeats and conditions worked out.
struct Blueprint {
    std::string tag;
    std::shared_ptr<Attributes> attributes;
    std::vector<Blueprint> children;

    /// Reads and expands the file on first use. Throws a `LayoutError`.
    static const Blueprint& Load(std::string_view path);
    /// Reads and expands the file afresh, as `Load` would, and keeps nothing of it but the templates that it uses.
    static Blueprint Read(std::string_view path);
    static bool Exists(std::string_view path);
    static void Define(const std::string& path, std::string_view xml);
    /// Drops every file read and expanded so far.
    static void Forget();
};

} // namespace engine
