/*
 * Turns each atlas folder into a sorted list of recipes, one Planner per folder. A Planner takes
 * the loose drawings first, then walks atlas.xml recursively, passing variables down through loops
 * and includes until each <sprite> becomes one recipe or one per pose. Errors gain the place of
 * the innermost element at fault on their way up. Names are compared only once all the plans are
 * complete, because they can clash across atlases.
 */
#include "bake/art/Recipes.h"

#include "engine/core/FolderWalk.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace bake {

namespace {

using Variables = std::map<std::string, std::string>;

constexpr int kDeepestInclude = 16;

std::string Substitute(std::string text, const Variables& variables) {
    // The search resumes after the inserted value, so braces inside a value are not expanded
    // again. With n as 07, "leaf{n}" becomes "leaf07". A brace that is never closed is reported
    // like an unknown name.
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto variable = variables.find(name);
        if (close == text.npos || variable == variables.end())
            throw std::runtime_error(fmt::format("there is no variable {{{}}}", name));
        text.replace(open, close - open + 1, variable->second);
        open += variable->second.size();
    }
    return text;
}

Variables Attributes(pugi::xml_node element, const Variables& variables) {
    Variables attributes;
    for (pugi::xml_attribute attribute : element.attributes())
        attributes[attribute.name()] = Substitute(attribute.value(), variables);
    return attributes;
}

// Removes the attribute as it reads it, so that whatever is left over can be told apart. A missing
// attribute and an empty one look the same.
std::string Take(Variables& attributes, const std::string& name) {
    auto taken = attributes.extract(name);
    return taken ? std::move(taken.mapped()) : std::string();
}

// Works on a copy, so variables set for one row or include do not leak to its siblings. Inner
// names hide outer ones, and "-" sets a variable to empty text.
Variables Extended(Variables scope, const Variables& row) {
    for (const auto& [name, value] : row) scope[name] = value == "-" ? "" : value;
    return scope;
}

/// Turns the parallel lists of a <for> into rows.
std::vector<Variables> Transposed(const Variables& lists) {
    // Lists n of 1, 2 and c of red, blue give the rows {n 1, c red} and {n 2, c blue}. The first
    // name in alphabetical order sets the number of rows, and the others must match it.
    std::vector<Variables> rows;
    for (const auto& [name, list] : lists) {
        const std::vector<std::string> values = Words(list);
        if (name == lists.begin()->first) rows.resize(values.size());
        if (values.size() != rows.size())
            throw std::runtime_error(fmt::format("\"{}\" has {} values, \"{}\" has {}", name, values.size(),
                                                 lists.begin()->first, rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) rows[i][name] = values[i];
    }
    return rows;
}

// Compares every part of the path, so a folder of such a name hides its drawings at any depth.
bool IsOnlyForRecipes(const fs::path& relativeFile) {
    return std::ranges::any_of(relativeFile, [](const fs::path& folder) {
        return folder == "figures" || folder == "frames" || folder == "parts";
    });
}

/// Reads one atlas folder into a plan.
class Planner {
public:
    Planner(Sources& sources, fs::path folder) : sources(sources), folder(std::move(folder)) {}

    AtlasPlan Plan() {
        plan.name = folder.filename();
        // A loose drawing is named by its file name alone, so two of the same name in different
        // subfolders clash later in RequireUniqueNames.
        for (const fs::path& drawing : FilesUnder(folder, ".svg"))
            if (!IsOnlyForRecipes(drawing.lexically_relative(folder)))
                plan.recipes.push_back({.name = drawing.stem(), .origin = drawing, .figure = drawing});
        if (fs::exists(folder / "atlas.xml")) ReadAtlas(sources.Xml(folder / "atlas.xml"));
        std::ranges::stable_sort(plan.recipes, {}, &Recipe::name);
        // The plan is moved out, so a Planner serves for one call.
        return std::move(plan);
    }

private:
    void ReadAtlas(const XmlFile& file) {
        const pugi::xml_node atlas = file.Root();
        plan.scale = atlas.attribute("scale").as_double(plan.scale);
        plan.additive = atlas.attribute("additive").as_bool();
        plan.variant = atlas.attribute("variant").as_bool();
        plan.pagesBySource = atlas.attribute("pages").value() == std::string_view("by-source");
        ReadChildren(file, atlas, {});
    }

    void ReadChildren(const XmlFile& file, pugi::xml_node parent, const Variables& scope) {
        for (pugi::xml_node element : parent.children()) {
            const std::string_view tag = element.name();
            try {
                // A <row> is passed over here because ReadLoop has already read it, and it hands
                // over the whole <for> with its rows still inside.
                if (tag == "sprite")
                    ReadSprite(file, element, Attributes(element, scope));
                else if (tag == "for")
                    ReadLoop(file, element, scope);
                else if (tag == "include")
                    ReadInclude(file, element, scope);
                else if (tag != "row")
                    throw std::runtime_error(fmt::format("<{}> is not a recipe", tag));
            } catch (const SourceError&) {
                // This error already names a place, perhaps inside an included file; wrapping it
                // again would put the outer element in its stead.
                throw;
            } catch (const std::exception& error) {
                throw SourceError(file.Where(element), error.what());
            }
        }
    }

    void ReadLoop(const XmlFile& file, pugi::xml_node loop, const Variables& scope) {
        // Rows from the lists and from <row> elements add up. Both are substituted from the outer
        // scope, so a row cannot refer to its own variables.
        std::vector<Variables> rows = Transposed(Attributes(loop, scope));
        for (pugi::xml_node row : loop.children("row")) rows.push_back(Attributes(row, scope));
        for (const Variables& row : rows) ReadChildren(file, loop, Extended(scope, row));
    }

    void ReadInclude(const XmlFile& file, pugi::xml_node include, const Variables& scope) {
        // The count goes down again only on success, which is enough because a throw abandons the
        // whole plan.
        if (++includeDepth > kDeepestInclude) throw std::runtime_error("the file includes itself");
        Variables attributes = Attributes(include, scope);
        // "src" is taken out first, so that only the remaining attributes become variables for the
        // included file, on top of those already in scope.
        const XmlFile& included = sources.Xml(Locate(file, Take(attributes, "src")));
        ReadChildren(included, included.Root(), Extended(scope, attributes));
        --includeDepth;
    }

    void ReadSprite(const XmlFile& file, pugi::xml_node element, Variables attributes) {
        static constexpr std::pair<const char*, std::string Recipe::*> kTexts[] = {
            {"name", &Recipe::name},           {"class", &Recipe::classes}, {"color", &Recipe::color},
            {"transform", &Recipe::transform}, {"size", &Recipe::size},     {"view", &Recipe::view},
            {"slice", &Recipe::slice},         {"scale", &Recipe::scale},   {"page", &Recipe::page}};
        // The source is required: an empty path leads to a folder, which Locate does not accept as
        // a file.
        Recipe recipe{.origin = file.Where(element), .figure = Locate(file, Take(attributes, "src"))};
        for (const auto& [attribute, field] : kTexts) recipe.*field = Take(attributes, attribute);
        if (const std::string frame = Take(attributes, "frame"); !frame.empty()) recipe.frame = Locate(file, frame);
        for (const std::string& style : Words(Take(attributes, "style")))
            recipe.styles.push_back(LocateShared(file, style, "styles", ".css"));
        const std::string poses = Take(attributes, "poses");
        const std::string pose = Take(attributes, "pose");
        const std::string first = Take(attributes, "first");
        if (recipe.name.empty()) throw std::runtime_error("the sprite has no name");
        // Must come after every Take above, since anything still here is an attribute that none of
        // them knows.
        if (!attributes.empty())
            throw std::runtime_error(fmt::format("a sprite has no attribute \"{}\"", attributes.begin()->first));

        if (poses.empty())
            plan.recipes.push_back(std::move(recipe));
        else
            AddPoses(recipe, sources.Xml(LocateShared(file, poses, "poses", ".xml")).Root(), pose, first);
    }

    void AddPoses(const Recipe& recipe, pugi::xml_node poses, const std::string& only, const std::string& first) {
        const auto children = poses.children("frame");
        const std::vector<pugi::xml_node> frames(children.begin(), children.end());
        if (!only.empty()) {
            // Counts from 0 in the order of the file, whatever "first" says, and the sprite keeps
            // its name without a number.
            const double index = Numbers(only, 1)[0];
            if (index < 0 || index >= frames.size()) throw std::runtime_error("there is no pose " + only);
            plan.recipes.emplace_back(recipe).pose = frames[size_t(index)];
            return;
        }
        // The sprite's own "first" wins over that of the poses file, and without either the count
        // starts at 0. A sprite "walk" with three frames and a first of 1 becomes walk01, walk02
        // and walk03; two digits keep name order equal to frame order up to 99.
        int number = first.empty() ? poses.attribute("first").as_int() : int(Numbers(first, 1)[0]);
        for (pugi::xml_node frame : frames) {
            Recipe& posed = plan.recipes.emplace_back(recipe);
            posed.name += fmt::format("{:02}", number++);
            // A node is only a handle into its document, so the poses file must stay loaded for as
            // long as the recipe is used.
            posed.pose = frame;
        }
    }

    /// A relative path is looked for in the atlas's folder, then beside the file that gives it.
    fs::path Locate(const XmlFile& from, const std::string& path) const {
        for (const fs::path& base : {folder, from.Path().parent_path()}) {
            // A leading slash means the root of the art folder, whichever base is tried. It is cut
            // off because joining an absolute path would discard the folder before it.
            const fs::path file = path.starts_with('/') ? sources.Folder() / path.substr(1) : base / path;
            if (fs::is_regular_file(file)) return file.lexically_normal();
        }
        throw std::runtime_error(fmt::format("there is no file \"{}\"", path));
    }

    fs::path LocateShared(const XmlFile& from, const std::string& name, const char* kind, const char* extension) const {
        // The style "outline" becomes /shared/styles/outline.css, while "outline.css" is an
        // ordinary path, looked for near the atlas.
        return Locate(from, name.ends_with(extension) ? name : fmt::format("/shared/{}/{}{}", kind, name, extension));
    }

    Sources& sources;
    fs::path folder;
    AtlasPlan plan;
    int includeDepth = 0;
};

void RequireUniqueNames(const std::vector<AtlasPlan>& plans) {
    std::map<std::pair<std::string_view, std::string_view>, const Recipe*> owners;
    for (const AtlasPlan& plan : plans) {
        // Ordinary atlases share one empty scope, so a name may occur once among them all. A
        // variant has a scope of its own and may repeat their names, but not its own.
        const std::string_view scope = plan.variant ? std::string_view(plan.name) : std::string_view();
        for (const Recipe& recipe : plan.recipes) {
            const auto [owner, isNew] = owners.try_emplace({scope, recipe.name}, &recipe);
            if (!isNew)
                throw SourceError(recipe.origin,
                                  fmt::format("the name \"{}\" is taken by {}", recipe.name, owner->second->origin));
        }
    }
}

} // namespace

std::vector<AtlasPlan> PlanAtlases(Sources& sources) {
    std::vector<fs::path> folders;
    for (const engine::FolderEntry& entry : engine::FolderWalk(sources.Folder()).List(sources.Folder()))
        if (entry.kind == engine::FolderEntry::Kind::Folder && entry.name != "shared")
            folders.push_back(sources.Folder() / entry.name);

    std::vector<AtlasPlan> plans(folders.size());
    // Each task writes only its own slot, which keeps the order of the folders without a lock.
    // They all share `sources`, which must therefore bear calls from several threads.
    ParallelFor(plans.size(), [&](size_t i) { plans[i] = Planner(sources, folders[i]).Plan(); });
    RequireUniqueNames(plans);
    return plans;
}

} // namespace bake
