#pragma once

#include "bake/XmlFile.h"

#include <map>
#include <mutex>

namespace bake {

/// The files of content/art, each read once. Safe to use from several threads.
class Sources {
public:
    explicit Sources(fs::path artFolder);

    const fs::path& Folder() const { return folder; }
    const XmlFile& Xml(const fs::path& file);
    const std::string& Text(const fs::path& file);

    /// The child of a shared <defs> that has or contains this id; null if there is none.
    pugi::xml_node SharedDefinition(const std::string& id) const;

private:
    void IndexDefinitions(const XmlFile& file);

    fs::path folder;
    std::mutex mutex;
    std::map<std::string, XmlFile> xmlFiles;
    std::map<std::string, std::string> textFiles;
    std::map<std::string, pugi::xml_node> definitions;
};

} // namespace bake
