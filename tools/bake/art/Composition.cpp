/*
 * Turns a recipe into one SVG document, along with the size, borders, scale and page group of its
 * sprite. The Composer first settles those traits, then nests copies: an outer svg in native
 * units, a viewport on the chosen part of the drawing, the frame if there is one, and the figure
 * in a group with the recipe's classes. Shared definitions are then copied in by following
 * references from id to id, once before the pose is applied and once after. The order of the style
 * elements matters throughout, since later rules win over earlier ones of equal specificity.
 */
#include "bake/art/Composition.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace bake {

namespace {

using pugi::xml_node;

struct Box {
    double x, y, width, height;
};

Box ParseBox(std::string_view text) {
    const std::vector<double> numbers = Numbers(text, 4);
    // Traits divides by the width and height of a box, so neither may be zero.
    if (numbers[2] <= 0 || numbers[3] <= 0) throw std::runtime_error(fmt::format("the box \"{}\" is empty", text));
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

/// The part of a drawing that `view` asks for: four numbers, the name of one of its views, or (empty) all of it.
Box ViewOf(xml_node drawing, const std::string& view) {
    // "0 0 24 24" is taken as a box, "head" as the attribute data-view-head, and an empty view as
    // viewBox.
    if (Words(view).size() > 1) return ParseBox(view);
    const std::string attribute = view.empty() ? "viewBox" : "data-view-" + view;
    if (!drawing.attribute(attribute.c_str())) throw std::runtime_error("the drawing has no " + attribute);
    return ParseBox(drawing.attribute(attribute.c_str()).value());
}

void Set(xml_node element, const char* name, const std::string& value) {
    // Empty means not given: whatever the element already has stays.
    if (value.empty()) return;
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

void SetViewBox(xml_node svg, const Box& box) {
    Set(svg, "viewBox", fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height));
}

std::string OrElse(const std::string& chosen, xml_node drawing, const char* attribute) {
    return chosen.empty() ? drawing.attribute(attribute).value() : chosen;
}

xml_node FindById(xml_node root, const char* id) {
    // Looks below root but not at root itself, and gives a null node if nothing there has the id.
    return root.find_node([&](xml_node node) { return node.attribute("id").value() == std::string_view(id); });
}

std::set<std::string> IdsUnder(xml_node root) {
    std::set<std::string> ids;
    ForEachElement(root, [&](xml_node element) {
        if (const auto id = element.attribute("id")) ids.insert(id.value());
    });
    return ids;
}

void CollectUrls(std::string_view text, std::vector<std::string>& ids) {
    constexpr std::string_view kOpening = "url(#";
    for (size_t at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
        // Moving past the opening keeps the loop going forward. "fill:url(#a);mask:url(#b)" yields
        // a and b.
        at += kOpening.size();
        ids.emplace_back(text.substr(at, text.find(')', at) - at));
    }
}

bool IsLink(pugi::xml_attribute attribute) {
    return std::string_view(attribute.name()).ends_with("href") && attribute.value()[0] == '#';
}

/// Copies a drawing into a group that keeps the paint and classes of its root.
xml_node AppendDrawing(xml_node parent, xml_node drawing, const std::string& color) {
    // The copy is deep, so later renaming and posing leave the drawing itself as it was for other
    // recipes.
    xml_node group = parent.append_copy(drawing);
    group.set_name("g");
    for (const char* attribute : {"viewBox", "width", "height", "x", "y"}) group.remove_attribute(attribute);
    Set(group, "color", color);
    return group;
}

/// Renames those of a frame's ids that the figure has too, so that each keeps its own gradients and clips.
void AvoidIds(xml_node frame, const std::set<std::string>& taken) {
    // If "a" is taken, id="a" becomes frame-a, and href="#a" and fill="url(#a)" follow it. The ids
    // are gathered before the first is renamed.
    for (const std::string& id : IdsUnder(frame)) {
        if (!taken.contains(id)) continue;
        ForEachElement(frame, [&](xml_node element) {
            for (pugi::xml_attribute attribute : element.attributes()) {
                const std::string value = attribute.value();
                if (attribute == element.attribute("id") && value == id)
                    attribute = ("frame-" + id).c_str();
                else if (IsLink(attribute) && value == "#" + id)
                    attribute = ("#frame-" + id).c_str();
                else if (value == "url(#" + id + ")")
                    attribute = ("url(#frame-" + id + ")").c_str();
            }
        });
    }
}

bool IsPart(xml_node element, std::string_view part) {
    if (element.attribute("id").value() == part) return true;
    const std::string_view classes = element.attribute("class").value();
    // The search is a quick first test; counting whole words then refuses "forearm" for the part
    // "arm".
    return classes.find(part) != classes.npos && std::ranges::count(Words(classes), part) > 0;
}

void PosePart(xml_node element, xml_node part) {
    for (pugi::xml_attribute attribute : part.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "transform") {
            const std::vector<double> pivot = Numbers(element.attribute("data-pivot").as_string("0 0"), 2);
            // With pivot 10 20 and rotate(90) this gives translate(10 20) rotate(90) translate(-10
            // -20), which leaves the pivot where it was.
            const std::string turn = fmt::format("translate({} {}) {} translate({} {})", pivot[0], pivot[1],
                                                 attribute.value(), -pivot[0], -pivot[1]);
            const std::string own = element.attribute("transform").value();
            // SVG applies the rightmost transform first, so the pose acts in the element's own
            // coordinates, before the transform it was drawn with.
            Set(element, "transform", own.empty() ? turn : own + " " + turn);
        } else if (name != "id") {
            Set(element, attribute.name(), attribute.value());
        }
    }
}

/// Builds the document for one recipe.
class Composer {
public:
    // Members are set in the order of their declaration, so figure and frame must stay declared
    // before outline, which is worked out from them. With a frame, recipe.view plays no part here:
    // AppendFrame uses it to choose what the slot shows.
    Composer(const Recipe& recipe, Sources& sources)
        : recipe(recipe), sources(sources), figure(sources.Xml(recipe.figure).Root()),
          frame(recipe.frame.empty() ? xml_node() : sources.Xml(recipe.frame).Root()),
          outline(frame ? ViewOf(frame, "") : ViewOf(figure, recipe.view)) {}

    SpriteTraits Traits(const AtlasPlan& atlas) const {
        const xml_node drawing = frame ? frame : figure;
        SpriteTraits traits{.width = outline.width, .height = outline.height, .scale = atlas.scale};
        if (!recipe.size.empty()) {
            const std::vector<double> size = Numbers(recipe.size, 2);
            traits.width = size[0];
            traits.height = size[1];
        }
        if (const std::string slice = OrElse(recipe.slice, drawing, "data-slice"); !slice.empty()) {
            // A drawing's borders are in its own units, so they grow with it: 100 x 50 shown at
            // 200 x 200 fits at 2, and a border of 8 becomes 16. A recipe's borders are taken as
            // they are.
            const double fit = std::min(traits.width / outline.width, traits.height / outline.height);
            std::ranges::transform(Numbers(slice, 4), traits.slice.begin(),
                                   [&](double border) { return recipe.slice.empty() ? border * fit : border; });
        }
        if (const std::string scale = OrElse(recipe.scale, drawing, "data-scale"); !scale.empty())
            traits.scale = Numbers(scale, 1)[0];
        if (traits.width <= 0 || traits.height <= 0 || traits.scale <= 0)
            throw std::runtime_error("size and scale must be above zero");
        traits.tiled = drawing.attribute("data-tiled").as_bool();
        traits.pageGroup = OrElse(recipe.page, drawing, "data-page");
        if (traits.pageGroup.empty() && atlas.pagesBySource) traits.pageGroup = recipe.figure.stem();
        return traits;
    }

    std::string Svg(const SpriteTraits& traits) {
        root = document.append_child("svg");
        Set(root, "xmlns", "http://www.w3.org/2000/svg");
        Set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
        Set(root, "preserveAspectRatio", "none");
        SetViewBox(root, {0, 0, traits.width, traits.height});
        AppendStyle(sources.Folder() / "shared/base.css");

        // The inner svg has no preserveAspectRatio, so by SVG's default the outline is fitted
        // whole and centred, at the same smaller ratio that Traits uses for its borders.
        xml_node viewport = root.append_child("svg");
        SetViewBox(viewport, outline);
        const xml_node dressed = AppendFigure(frame ? AppendFrame(viewport) : viewport);
        // Added after the drawing, so at equal specificity these rules win over base.css and over
        // the drawing's own.
        for (const fs::path& style : recipe.styles) AppendStyle(style);

        // Shared drawings have parts to pose, and a pose may in turn call for another shared drawing.
        const xml_node defs = xml_node(dressed).prepend_child("defs");
        // The defs lie inside the dressed group, so Pose reaches the copied definitions too.
        ImportDefinitions(defs);
        if (recipe.pose) {
            Pose(dressed);
            ImportDefinitions(defs);
        }

        std::ostringstream text;
        document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(text).str();
    }

private:
    void AppendStyle(const fs::path& sheet) { root.append_child("style").text() = sources.Text(sheet).c_str(); }

    /// Returns the frame's slot, ready for the figure.
    xml_node AppendFrame(xml_node parent) {
        const xml_node copy = AppendDrawing(parent, frame, recipe.color);
        xml_node slot = FindById(copy, "figure");
        if (!slot) throw SourceError(recipe.frame, "a frame needs an <svg id=\"figure\">");
        // Frees the id for the figure, to which AppendFigure gives it.
        slot.remove_attribute("id");
        AvoidIds(copy, IdsUnder(figure));

        std::string view = recipe.view;
        const std::string preferred = slot.attribute("data-view").value();
        // A view named by the recipe wins, and ViewOf throws if the figure lacks it. The slot's
        // own wish is passed over if the figure has no such view, and then all of the figure is
        // shown.
        if (view.empty() && figure.attribute(("data-view-" + preferred).c_str())) view = preferred;
        SetViewBox(slot, ViewOf(figure, view));
        return slot;
    }

    /// Returns the group that carries the recipe's classes.
    xml_node AppendFigure(xml_node parent) {
        // An outer group takes the recipe's class and transform, so they add to those on the
        // drawing's root instead of replacing them.
        const xml_node dressed = parent.append_child("g");
        Set(dressed, "class", recipe.classes);
        Set(dressed, "transform", recipe.transform);
        const xml_node copy = AppendDrawing(dressed, figure, recipe.color);
        if (!FindById(copy, "figure")) Set(copy, "id", "figure");
        return dressed;
    }

    void Pose(xml_node dressed) const {
        for (xml_node part : recipe.pose.children("part")) {
            const std::string_view name = part.attribute("id").value();
            if (name.empty()) throw std::runtime_error("a part of its pose has no id");
            // Where two parts match the same element, the later one overrides the attributes of
            // the earlier, except that transforms add up.
            ForEachElement(dressed, [&](xml_node element) {
                if (IsPart(element, name)) PosePart(element, part);
            });
        }
    }

    /// Copies in just the shared definitions that are referred to, so that editing one re-renders only its users.
    void ImportDefinitions(xml_node defs) {
        // The list grows as it is worked through: each copied definition is surveyed in turn, so a
        // glow that uses url(#fade) brings in fade as well. Ids already copied count as present,
        // which also ends chains that lead back to themselves.
        Survey(root);
        while (!wantedIds.empty()) {
            const std::string id = std::move(wantedIds.back());
            wantedIds.pop_back();
            if (presentIds.contains(id)) continue;
            const xml_node definition = sources.SharedDefinition(id);
            if (!definition) throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
            Survey(defs.append_copy(definition));
            ImportStylesOf(definition.root());
        }
    }

    /// The sheets of a shared file follow base.css, so that a drawing's own can override them.
    void ImportStylesOf(xml_node sharedFile) {
        if (!styledFiles.insert(sharedFile).second) return;
        // Relies on Svg adding base.css as the first child. Each sheet goes in after the one
        // before, which keeps the order they had in their file.
        xml_node last = root.first_child();
        ForEachElement(sharedFile.child("svg"), [&](xml_node element) {
            if (element.name() == std::string_view("style")) Survey(last = root.insert_copy_after(element, last));
        });
    }

    /// Notes the ids that a subtree has and those it refers to.
    void Survey(xml_node subtree) {
        ForEachElement(subtree, [&](xml_node element) {
            CollectUrls(element.child_value(), wantedIds);
            for (pugi::xml_attribute attribute : element.attributes()) {
                if (attribute.name() == std::string_view("id"))
                    presentIds.insert(attribute.value());
                else if (IsLink(attribute))
                    wantedIds.emplace_back(attribute.value() + 1);
                else
                    CollectUrls(attribute.value(), wantedIds);
            }
        });
    }

    const Recipe& recipe;
    Sources& sources;
    const xml_node figure;
    const xml_node frame;
    const Box outline; ///< What the sprite shows, in the coordinates of the frame, or of the figure if there is none.

    pugi::xml_document document;
    xml_node root;
    // Kept between the two imports, so the second copies only what the pose newly calls for.
    std::set<std::string> presentIds;
    std::vector<std::string> wantedIds;
    std::set<xml_node> styledFiles;
};

} // namespace

Composition Compose(const Recipe& recipe, const AtlasPlan& atlas, Sources& sources) {
    Composer composer(recipe, sources);
    // Needed before Svg, which sizes the document by it.
    SpriteTraits traits = composer.Traits(atlas);
    return {composer.Svg(traits), traits};
}

} // namespace bake
