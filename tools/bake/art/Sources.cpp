/*
 * Reads art sources on demand and keeps them, so that a second request for a path gets the object
 * already held. The constructor indexes the shared definitions before another thread can have the
 * object, and only lookups follow, which is why those take no lock. The two file maps go on
 * growing and are guarded by the mutex.
 */
#include "bake/art/Sources.h"

#include <fmt/format.h>

namespace bake {

Sources::Sources(fs::path artFolder) : folder(std::move(artFolder)) {
    // Refuses what no lister below would take whole: a pipe for a drawing, two names that differ only in case.
    FilesUnder(folder);
    for (const fs::path& file : FilesUnder(folder / "shared/defs", ".svg")) IndexDefinitions(Xml(file));
}

const XmlFile& Sources::Xml(const fs::path& file) {
    const std::lock_guard lock(mutex);
    // A map does not move its entries, so the returned reference outlives the lock and later
    // insertions.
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
