#include "engine/scene/Blueprint.h"

#include "engine/core/Text.h"
#include "engine/services/ContentError.h"
#include "engine/services/Resources.h"

#include <map>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int kMaxTemplateNesting = 32;
/// Of the elements that one layout makes, its templates' and repeats' included: some ten times the world map's, the
/// game's largest. Repeats within repeats, and templates that use another twice, multiply, so that a file of a few
/// lines could otherwise make billions.
constexpr int kMostElements = 20'000;
/// Of the elements within one file: far beyond the dozen or so of the game's deepest.
constexpr int kMostNesting = 100;
/// Where a template that is named without a folder is looked for.
constexpr std::string_view kTemplateFolders[] = {"Prefabs/Kit/", "Prefabs/"};

/// A value of an attribute or a parameter, with the place where it was written, "file:line, attribute", for the
/// start-up's check of the names that layouts use; see `Substitute`.
struct Value {
    std::string text;
    std::string place;
    bool lacksParameter = false; ///< Made with a parameter left empty, as a template read alone makes some.
};

using Variables = std::map<std::string, Value, std::less<>>;

/// A parsed layout file.
class Document {
public:
    Document(std::string path, std::string_view text) : path(std::move(path)) {
        for (size_t at = 0; (at = text.find('\n', at)) != text.npos; ++at) lineEnds.push_back(at);
        const pugi::xml_parse_result result = xml.load_buffer(text.data(), text.size());
        if (!result) throw LayoutError(OriginAt(result.offset) + ": " + result.description());
        RequireNestingWithinBounds();
    }

    pugi::xml_node Root() const { return xml.document_element(); }

    std::string OriginAt(std::ptrdiff_t offset) const {
        const auto line = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin() + 1;
        return path + ".xml:" + std::to_string(line);
    }

private:
    /// Expanding and building a layout go down its elements by calls within calls, which a layout nested without end
    /// would run out of room for. So the depth is found first, going down and along without calls.
    void RequireNestingWithinBounds() const {
        int depth = 0;
        for (pugi::xml_node node = xml.first_child(); node;) {
            if (node.first_child()) {
                node = node.first_child();
                if (++depth > kMostNesting)
                    throw LayoutError(OriginAt(node.offset_debug()) + ": elements are nested more than " +
                                      std::to_string(kMostNesting) + " deep");
                continue;
            }
            while (node && !node.next_sibling()) {
                node = node.parent();
                --depth;
            }
            if (node) node = node.next_sibling();
        }
    }

    std::string path;
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document xml;
};

std::map<std::string, Document, std::less<>> documents;
std::map<std::string, Blueprint, std::less<>> blueprints;

/// Messages name the file as it is on disk, whatever the letter case of the path that found it.
const Document* FindDocument(std::string_view path) {
    if (const auto known = documents.find(path); known != documents.end()) return &known->second;
    const std::optional<std::filesystem::path> file = Resources::Find(path, ".xml");
    const std::optional<std::string> text = file ? Resources::ReadText(path, ".xml") : std::nullopt;
    if (!text) return nullptr;
    std::string name = file->lexically_relative(Resources::Root()).replace_extension();
    return &documents.try_emplace(std::string(path), std::move(name), *text).first->second;
}

std::vector<std::string> PlacesOfTemplate(const std::string& name) {
    std::vector<std::string> paths;
    for (const std::string_view folder : kTemplateFolders) paths.push_back(std::string(folder) + name);
    paths.push_back(name);
    return paths;
}

const Document* FindTemplate(const std::string& name) {
    for (const std::string& path : PlacesOfTemplate(name))
        if (const Document* document = FindDocument(path)) return document;
    return nullptr;
}

/// " (…/Board.xml is not a regular file)" where something other than a regular file stands in a template's place, as
/// a pipe or a folder may; otherwise nothing.
std::string WhatStandsForTemplate(const std::string& name) {
    for (const std::string& path : PlacesOfTemplate(name)) {
        const std::filesystem::path file = Resources::FileOf(path, ".xml");
        std::error_code unknown;
        if (std::filesystem::symlink_status(file, unknown).type() != std::filesystem::file_type::not_found)
            return " (" + Resources::Unreadable(path, ".xml") + ")";
    }
    return "";
}

Blueprint* FindNamed(Blueprint& root, std::string_view name) {
    for (Blueprint& child : root.children) {
        for (const Attributes::Entry& entry : child.attributes->Entries())
            if (entry.name == "name" && entry.value == name) return &child;
        if (Blueprint* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

/// Expands the elements of one document under one set of variables.
class Expander {
public:
    Expander(const Document& document, Variables variables, int nesting, int& made)
        : document(document), variables(std::move(variables)), nesting(nesting), elementsMade(made) {}

    /// A document is either one element, or a <template> round one whose attributes are the parameters' defaults.
    /// Takes the parameters out of `arguments`.
    static Blueprint ExpandDocument(const Document& document, Variables& arguments, int nesting, int& made) {
        const pugi::xml_node root = document.Root();
        Expander expander(document, {}, nesting, made);
        std::vector<Blueprint> roots;
        if (std::string_view(root.name()) == "template") {
            const std::optional<std::string> origin = expander.PlaceOf(root);
            for (const pugi::xml_attribute parameter : root.attributes()) {
                const auto given = arguments.extract(parameter.name());
                expander.variables[parameter.name()] =
                    given ? given.mapped() : expander.Substitute(root, parameter.name(), parameter.value(), origin);
            }
            for (const pugi::xml_node child : root.children()) expander.Expand(child, roots);
        } else {
            expander.Expand(root, roots);
        }
        if (roots.size() != 1) expander.Fail(root, "a layout has exactly one root");
        return std::move(roots.front());
    }

private:
    void Expand(pugi::xml_node element, std::vector<Blueprint>& into) const {
        if (element.type() != pugi::node_element) throw LayoutError(TextOrigin(element) + ": stray text");
        if (!ConditionHolds(element)) return;
        if (++elementsMade > kMostElements)
            Fail(element, fmt::format("the layout makes more than {} elements, as repeats within repeats or templates "
                                      "that use others many times can",
                                      kMostElements));

        const std::string_view tag = element.name();
        if (tag == "repeat")
            Repeat(element, into);
        else if (tag == "use")
            into.push_back(Use(element));
        else
            into.push_back(Plain(element));
    }

    bool ConditionHolds(pugi::xml_node element) const {
        const auto isSet = [&](pugi::xml_attribute test) {
            const std::string value = Substitute(element, test.name(), test.value(), std::nullopt).text;
            return !value.empty() && value != "false";
        };
        const pugi::xml_attribute condition = element.attribute("if");
        return (!condition || isSet(condition)) && !isSet(element.attribute("unless"));
    }

    Blueprint Plain(pugi::xml_node element) const {
        Blueprint blueprint{element.name(), std::make_shared<Attributes>(Origin(element)), {}};
        // A value written here is placed by the attributes' own origin, so most need no place of their own.
        for (auto& [name, value] : Values(element, false)) Set(*blueprint.attributes, name, value);
        for (const pugi::xml_node child : element.children()) Expand(child, blueprint.children);
        return blueprint;
    }

    /// <repeat count="3"> or <repeat side="left right" x="-1 1">; {i} counts from 0 in both.
    void Repeat(pugi::xml_node element, std::vector<Blueprint>& into) const {
        Variables lists = Values(element);
        const auto count = lists.extract("count");
        const size_t rounds = count           ? ParseInt(count.mapped().text).value_or(0)
                              : lists.empty() ? 0
                                              : Words(lists.begin()->second.text).size();

        for (size_t round = 0; round < rounds; ++round) {
            Expander inner = *this;
            inner.variables["i"] = {std::to_string(round), {}, false};
            for (const auto& [name, list] : lists) {
                const std::vector<std::string> words = Words(list.text);
                if (words.size() != rounds) Fail(element, "the lists of a repeat differ in length");
                inner.variables[name] = {words[round], list.place, list.lacksParameter};
            }
            for (const pugi::xml_node child : element.children()) inner.Expand(child, into);
        }
    }

    Blueprint Use(pugi::xml_node element) const {
        if (nesting > kMaxTemplateNesting)
            Fail(element, "templates are used within each other more than " + std::to_string(kMaxTemplateNesting) +
                              " deep, as one that uses itself is");
        Variables arguments = Values(element);
        const std::string name = arguments["template"].text;
        arguments.erase("template");
        const Document* used = FindTemplate(name);
        if (!used) Fail(element, "missing template \"" + name + "\"" + WhatStandsForTemplate(name));

        Blueprint blueprint = ExpandDocument(*used, arguments, nesting + 1, elementsMade);
        auto merged = std::make_shared<Attributes>(Origin(element) + " (" + blueprint.attributes->Origin() + ")");
        for (const Attributes::Entry& entry : blueprint.attributes->Entries()) merged->Set(entry);
        for (auto& [attribute, value] : arguments) Set(*merged, attribute, value);
        blueprint.attributes = std::move(merged);

        for (const pugi::xml_node child : element.children()) {
            if (std::string_view(child.name()) == "set")
                Amend(blueprint, child);
            else
                Expand(child, blueprint.children);
        }
        return blueprint;
    }

    /// <set node="caption" ...> changes a node inside the template, and may give it more children.
    void Amend(Blueprint& used, pugi::xml_node element) const {
        Variables changes = Values(element);
        const std::string node = changes["node"].text;
        Blueprint* target = FindNamed(used, node);
        if (!target) Fail(element, "the template has no node \"" + node + "\"");
        changes.erase("node");
        for (auto& [name, value] : changes) Set(*target->attributes, name, value);
        for (const pugi::xml_node child : element.children()) Expand(child, target->children);
    }

    Variables Values(pugi::xml_node element, bool placeWritten = true) const {
        Variables values;
        const std::optional<std::string> origin = placeWritten ? PlaceOf(element) : std::nullopt;
        for (const pugi::xml_attribute attribute : element.attributes())
            values[attribute.name()] = Substitute(element, attribute.name(), attribute.value(), origin);
        values.erase("if");
        values.erase("unless");
        return values;
    }

    static void Set(Attributes& attributes, const std::string& name, const Value& value) {
        attributes.Set({name, value.text, value.place, value.lacksParameter});
    }

    /// Only the start-up's check of the content tells where values were written; play has no use for it.
    std::optional<std::string> PlaceOf(pugi::xml_node element) const {
        return StrictContent::IsOn() ? std::optional(Origin(element)) : std::nullopt;
    }

    /// The value of the element's `attribute`, with its parameters filled in. One that is just a parameter is placed
    /// where that was given; one that adds to them, here and there; one written as it stands, at `origin` if given.
    Value Substitute(pugi::xml_node element, std::string_view attribute, std::string text,
                     const std::optional<std::string>& origin) const {
        Value made;
        std::string from;
        const bool isOneParameter = text.starts_with('{') && text.find('}') == text.size() - 1;
        for (size_t open = 0; (open = text.find('{', open)) != text.npos;) {
            const size_t close = text.find('}', open);
            if (close == text.npos) Fail(element, "unclosed {");
            const Value value = ValueOf(element, std::string_view(text).substr(open + 1, close - open - 1));
            text.replace(open, close - open + 1, value.text);
            open += value.text.size();
            if (from.empty()) from = value.place;
            made.lacksParameter |= value.text.empty() || value.lacksParameter;
        }
        made.text = std::move(text);
        if (isOneParameter && !from.empty())
            made.place = std::move(from);
        else if (!from.empty())
            made.place = fmt::format("{}, {}, made with {}", Origin(element), attribute, from);
        else if (origin)
            made.place = fmt::format("{}, {}", *origin, attribute);
        return made;
    }

    /// {size.x} and {size.y} are the two numbers of {size}, bracketed so that they can stand in a sum.
    Value ValueOf(pugi::xml_node element, std::string_view name) const {
        if (name.ends_with(".x") || name.ends_with(".y")) {
            const Value pair = ValueOf(element, name.substr(0, name.size() - 2));
            const std::vector<std::string> words = Words(pair.text);
            if (words.empty()) return {"", pair.place, true};
            return {'(' + (name.ends_with('x') ? words.front() : words.back()) + ')', pair.place, pair.lacksParameter};
        }
        const auto found = variables.find(name);
        if (found == variables.end()) Fail(element, "unknown parameter {" + std::string(name) + "}");
        return found->second;
    }

    std::string Origin(pugi::xml_node element) const { return document.OriginAt(element.offset_debug()); }
    /// Where the text itself begins, past the line ends and blanks that it starts with.
    std::string TextOrigin(pugi::xml_node text) const {
        const std::string_view value = text.value();
        const size_t blanks = std::min(value.find_first_not_of(" \t\r\n"), value.size());
        return document.OriginAt(text.offset_debug() + static_cast<std::ptrdiff_t>(blanks));
    }

    [[noreturn]] void Fail(pugi::xml_node element, const std::string& problem) const {
        throw LayoutError(Origin(element) + ": " + problem);
    }

    const Document& document;
    Variables variables;
    int nesting;
    int& elementsMade; ///< By the expansion of the layout so far, in all of its documents.
};

} // namespace

const Blueprint& Blueprint::Load(std::string_view path) {
    if (const auto known = blueprints.find(path); known != blueprints.end()) return known->second;
    const Document* document = FindDocument(path);
    if (!document) throw LayoutError("missing template \"" + std::string(path) + "\"");
    Variables noArguments;
    int made = 0;
    return blueprints.emplace(path, Expander::ExpandDocument(*document, noArguments, 0, made)).first->second;
}

Blueprint Blueprint::Read(std::string_view path) {
    const std::optional<std::string> text = Resources::ReadText(path, ".xml");
    if (!text && Resources::Find(path, ".xml")) throw LayoutError(Resources::Unreadable(path, ".xml"));
    if (!text) throw LayoutError("missing template \"" + std::string(path) + "\"");
    const Document document(std::string(path), *text);
    Variables noArguments;
    int made = 0;
    return Expander::ExpandDocument(document, noArguments, 0, made);
}

bool Blueprint::Exists(std::string_view path) {
    return documents.contains(path) || Resources::Find(path, ".xml");
}

void Blueprint::Define(const std::string& path, std::string_view xml) {
    blueprints.clear();
    documents.erase(path);
    documents.try_emplace(path, path, xml);
}

void Blueprint::Forget() {
    blueprints.clear();
    documents.clear();
}

} // namespace engine
