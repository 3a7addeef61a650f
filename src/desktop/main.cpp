#include "desktop/CommandLine.h"
#include "desktop/Launch.h"
#include "engine/platform/Window.h"

#include <malloc.h>

int main(int argc, char** argv) try {
    // Left to itself, the allocator learns to keep blocks the size of an atlas page, and never gives them back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    LaunchOptions options{.dataDir = Launch::DefaultDataDir(), .sound = true};
    std::filesystem::path layout;

    CLI::App app("Gorvenne, a match-3 role-playing game.", "gorvenne");
    AddLaunchOptions(app, options, options.dataDir.string());
    app.add_option("--layout", layout, "Show just this layout file, to work on it")->type_name("FILE");
    app.set_version_flag("--version", "Gorvenne " GORVENNE_VERSION);
    CLI11_PARSE(app, argc, argv);

    Window::RequireDisplay();
    Random::Seed(std::random_device()());
    Launch::Open(options);
    layout.empty() ? Launch::LoadFirstScene() : Launch::LoadLayoutFile(layout);

    {
        Window window("Gorvenne", options.size);
        window.SetIcon("window_icon");
        window.Run(Launch::Close);
    }
    if (const std::optional<std::string> damage = Launch::DamageFound()) {
        // Told as a refusal at the start is, once the game has closed as a quit would; the file stays in the log.
        fmt::print(stderr, "gorvenne: {}\n", *damage);
        Window::RequireDisplay();
        Window::ShowRefusal("Gorvenne", Launch::DamageTold().value_or(*damage));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "gorvenne: {}\n", error.what());
    // Started from a desktop menu, the game has no standard error that anyone reads.
    Window::ShowRefusal("Gorvenne", error.what());
    return EXIT_FAILURE;
}
