#pragma once

#include "bake/Support.h"

#include <pugixml.hpp>

#include <map>
#include <mutex>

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
