/*
 * Parses an XML file and keeps its text, so that an offset into it can be told as a line number.
 */
#include "bake/XmlFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

XmlFile::XmlFile(fs::path file) : path(std::move(file)), text(ReadFile(path)) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw SourceError(WhereOffset(result.offset), result.description());
}

std::string XmlFile::WhereOffset(ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", path.string(), 1 + std::count(text.begin(), end, '\n'));
}

void ForEachElement(pugi::xml_node root, const std::function<void(pugi::xml_node)>& visit) {
    if (root.type() != pugi::node_element) return;
    visit(root);
    for (pugi::xml_node child : root.children()) ForEachElement(child, visit);
}

} // namespace bake
