#include "bake/art/Sources.h"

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

Sources::Sources(fs::path artFolder) : folder(std::move(artFolder)) {
    for (const fs::path& file : FilesUnder(folder / "shared/defs", ".svg")) IndexDefinitions(Xml(file));
}

const XmlFile& Sources::Xml(const fs::path& file) {
    const std::lock_guard lock(mutex);
    return xmlFiles.try_emplace(file, file).first->second;
}

const std::string& Sources::Text(const fs::path& file) {
    const std::lock_guard lock(mutex);
    const auto known = textFiles.find(file);
    return known != textFiles.end() ? known->second : textFiles.emplace(file, ReadFile(file)).first->second;
}

pugi::xml_node Sources::SharedDefinition(const std::string& id) const {
    const auto found = definitions.find(id);
    return found == definitions.end() ? pugi::xml_node() : found->second;
}

void Sources::IndexDefinitions(const XmlFile& file) {
    for (pugi::xml_node defs : file.Root().children("defs")) {
        for (pugi::xml_node definition : defs.children()) {
            ForEachElement(definition, [&](pugi::xml_node element) {
                const std::string id = element.attribute("id").value();
                if (!id.empty() && !definitions.emplace(id, definition).second)
                    throw SourceError(file.Where(element), fmt::format("the shared id \"{}\" is taken", id));
            });
        }
    }
}

} // namespace bake
