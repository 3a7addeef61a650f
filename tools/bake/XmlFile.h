#pragma once

#include "bake/Support.h"

#include <pugixml.hpp>

namespace bake {

/// A parsed XML or SVG file that can say where its elements are.
class XmlFile {
public:
    explicit XmlFile(fs::path file);

    const fs::path& Path() const { return path; }
    pugi::xml_node Root() const { return document.document_element(); }

    /// "path:line", for messages.
    std::string Where(pugi::xml_node element) const { return WhereOffset(element.offset_debug()); }

private:
    std::string WhereOffset(ptrdiff_t offset) const;

    fs::path path;
    std::string text;
    pugi::xml_document document;
};

/// Calls `visit` for `root` and every element under it, parents first.
void ForEachElement(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit);

} // namespace bake
