/*
 * Draws the sprites of an atlas onto PNG sheets, each over its name. LayOut settles where every
 * sprite goes before anything is drawn, so the sheets can then be drawn in parallel, each on a
 * canvas of its own. DrawCell loads a picture only when its turn comes and frees its surface
 * straight after. The cells point into the caller's list of sprites, which must outlive them.
 */
#include "bake/art/ContactSheets.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>

namespace bake {

namespace {

constexpr double kSheetSize = 1600;
constexpr double kLargestPicture = 520;
constexpr double kGap = 6;
constexpr double kCaptionHeight = 14;
constexpr double kLetterWidth = 6.1;

struct Cell {
    const RenderedSprite* sprite;
    double x, y, width, height; ///< Of the sprite's native box.
};

struct Sheet {
    std::vector<Cell> cells;
    double height = 0;
};

/// Sets the sprites in rows, like words on a page.
std::vector<Sheet> LayOut(const std::vector<RenderedSprite>& sprites) {
    std::vector<Sheet> sheets;
    double x = kGap, y = kGap;
    for (const RenderedSprite& sprite : sprites) {
        const SpriteTraits& traits = sprite.traits;
        // A sprite is shown at its own scale unless its longer side would pass the limit: 100 x 50
        // at scale 2 gives 200 x 100, but 1000 x 500 is held to 520 x 260.
        const double zoom = std::min(traits.scale, kLargestPicture / std::max(traits.width, traits.height));
        const double width = traits.width * zoom, height = traits.height * zoom;
        // A long name can need more room than its picture: 20 letters take 122.
        const double advance = std::max(width, kLetterWidth * sprite.name.size()) + kGap;
        const double drop = height + kCaptionHeight + kGap;
        if (!sheets.empty() && x + advance > kSheetSize) {
            x = kGap;
            // The sheet's height is the lowest bottom so far, so the new row clears the tallest
            // cell above it.
            y = sheets.back().height;
        }
        // With caption and gap a cell is at most 540 high, so it fits on a new sheet.
        if (sheets.empty() || y + drop > kSheetSize) {
            sheets.emplace_back();
            x = y = kGap;
        }
        sheets.back().cells.push_back({&sprite, x, y, width, height});
        sheets.back().height = std::max(sheets.back().height, y + drop);
        x += advance;
    }
    return sheets;
}

cairo_surface_t* ToSurface(const Image& image) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width(), image.Height());
    auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // Cairo wants colors already multiplied by alpha: 200 at alpha 128 is stored as 100.
            // Its rows of 32-bit pixels have no padding, so one pointer can run through them all.
            const auto [r, g, b, a] = image.At(x, y);
            *out++ = uint32_t(a) << 24 | r * a / 255 << 16 | g * a / 255 << 8 | b * a / 255;
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

void DrawCell(cairo_t* canvas, const Cell& cell, bool additive) {
    const RenderedSprite& sprite = *cell.sprite;
    cairo_set_source_rgba(canvas, 1, 1, 1, 0.1);
    cairo_rectangle(canvas, cell.x, cell.y, cell.width, cell.height);
    cairo_fill(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, cell.x, cell.y + cell.height + kCaptionHeight - 3);
    cairo_show_text(canvas, sprite.name.c_str());

    cairo_surface_t* picture = ToSurface(sprite.LoadImage());
    cairo_save(canvas);
    cairo_translate(canvas, cell.x, cell.y);
    // Maps the sprite's box to the cell. The picture holds only the kept part of that box, so it
    // is then set in by kept.x and kept.y.
    cairo_scale(canvas, cell.width / sprite.boxWidth, cell.height / sprite.boxHeight);
    cairo_set_operator(canvas, additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(canvas, picture, sprite.kept.x, sprite.kept.y);
    cairo_paint(canvas);
    cairo_restore(canvas);
    cairo_surface_destroy(picture);
}

void WriteSheet(const Sheet& sheet, bool additive, const fs::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kSheetSize), int(sheet.height));
    cairo_t* canvas = cairo_create(surface);
    // Additive sprites can only brighten what is below, so a darker ground leaves room for their
    // light.
    const double brightness = additive ? 0.4 : 1;
    cairo_set_source_rgb(canvas, 0.36 * brightness, 0.40 * brightness, 0.50 * brightness);
    cairo_paint(canvas);
    cairo_select_font_face(canvas, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, 10);
    for (const Cell& cell : sheet.cells) DrawCell(canvas, cell, additive);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    // Thrown only after the canvas and surface are freed, as no destructor would do that.
    if (status != CAIRO_STATUS_SUCCESS) throw SourceError(file, cairo_status_to_string(status));
}

} // namespace

void WriteContactSheets(const AtlasPlan& atlas, const std::vector<RenderedSprite>& sprites, const fs::path& folder) {
    fs::create_directories(folder);
    for (const fs::path& old : FilesUnder(folder, ".png"))
        if (old.filename().native().starts_with(atlas.name + "-")) fs::remove(old);

    const std::vector<Sheet> sheets = LayOut(sprites);
    ParallelFor(sheets.size(), [&](size_t i) {
        // Numbered from 1, and each call writes a file of its own.
        WriteSheet(sheets[i], atlas.additive, folder / fmt::format("{}-{:02}.png", atlas.name, i + 1));
    });
    fmt::print("{}: {} sprites on {} sheet(s), {}-NN.png\n", atlas.name, sprites.size(), sheets.size(),
               (folder / atlas.name).string());
}

} // namespace bake
