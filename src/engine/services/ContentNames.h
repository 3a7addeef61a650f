#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The names of pictures, atlases and texts that the tables and layouts use, noted while the start-up reads them under
/// `StrictContent`, each with the place that uses it. The start-up then looks each one up in the art index and in the
/// texts, so that a name that points at nothing stops it instead of leaving a blank picture or a raw key on screen.
class ContentNames {
public:
    enum class Kind {
        Picture,
        Frames, ///< An animation: the pictures whose names begin so.
        Text,
        Atlas, ///< One that a sprite looks in first.
    };

    struct Use {
        Kind kind;
        std::string name;
        std::string place; ///< "…/data/HeroDB.csv, line 3, cell 11" or "ui/popups/ShopPopup.xml:12, icon".
        std::string atlas; ///< Looked in first, as the sprite would.
    };

    /// Each does nothing outside `StrictContent`, nor without a place: a layout read on its own gives none for a name
    /// made with a template's parameter left empty. An empty name names nothing.
    using Place = std::optional<std::string>;
    static void Picture(std::string name, Place place, std::string atlas = {});
    static void Frames(std::string prefix, Place place, std::string atlas = {});
    static void Text(std::string key, Place place);
    static void Atlas(std::string atlas, Place place);

    /// Those noted since the last call, in order.
    static std::vector<Use> Take();
};

} // namespace engine
