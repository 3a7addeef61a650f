#include "desktop/Launch.h"

#include "app/ContentCheck.h"
#include "app/SceneIndex.h"
#include "data/Enums.h"
#include "data/LanguageManager.h"
#include "desktop/NativeStandIn.h"
#include "engine/audio/Audio.h"
#include "engine/core/BakedFile.h"
#include "engine/render/Atlases.h"
#include "engine/services/Analytics.h"
#include "engine/services/ContentError.h"
#include "engine/services/Http.h"
#include "engine/services/Native.h"
#include "engine/services/Notifications.h"
#include "engine/text/Font.h"
#include "profile/SaveLoadManager.h"

#include <chrono>
#include <exception>
#include <functional>
#include <future>

namespace {

struct SceneEntry {
    std::string_view layout;
    bool playable;
};

/// By the index that the game loads them by.
constexpr SceneEntry kScenes[] = {
    {Layout::Named<"Scenes/Boot">, false},       {Layout::Named<"Scenes/Lobby">, true},
    {Layout::Named<"Scenes/Battle">, true},      {Layout::Named<"Scenes/Splash">, false},
    {Layout::Named<"Scenes/ArenaBattle">, true},
};

constexpr int kScreenWidth = 640;
constexpr float kShortestScreen = 1136;
constexpr float kTallestScreen = 1386;

/// The programs are in <project>/<build folder>/bin.
std::filesystem::path BuildDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// An even number, so that the screen's edges lie on whole units.
int ScreenHeightFor(std::optional<Vec2> pixels) {
    const float height = pixels ? kScreenWidth * pixels->y / pixels->x : kShortestScreen;
    return static_cast<int>(std::lround(std::clamp(height, kShortestScreen, kTallestScreen) / 2)) * 2;
}

/// What the build made can be mended only by building again.
std::string DamagedBuild(std::string_view opening, std::string_view what, std::string_view problem) {
    return fmt::format("{}, because the {} built with the game are damaged ({}); build it again with ./play.", opening,
                       what, problem);
}

/// Runs `check` of what the build made.
void CheckBuilt(std::string_view what, const std::function<void()>& check) {
    try {
        check();
    } catch (const std::runtime_error& error) {
        throw ContentError(DamagedBuild("Cannot start", what, error.what()));
    }
}

/// The pages and clips are read only when play first needs them, and one that is missing or damaged would leave a
/// screen without its pictures, or blank, and the game silent where it should sound; a list cut short, all of them. So
/// every file that the game reads of the bake is proven by the bake's record here, as it is again whenever play reads
/// it. A page is decoded before the screen that shows it is built, but a clip only as it is heard, which may be late
/// in play: so each clip is decoded whole here, and one that the bake made wrong is told as one that is missing.
void CheckPictures(const std::filesystem::path& bakedDir) {
    CheckBuilt("pictures", [&] {
        Atlases::Load(bakedDir);
        Atlases::VerifyPages();
    });
}

void CheckSounds(const std::filesystem::path& bakedDir) {
    CheckBuilt("sounds", [&] {
        std::vector<std::string> names;
        for (const Enums::SoundClips clip : EnumValues<Enums::SoundClips>()) names.push_back(ToString(clip));
        Audio::Verify(bakedDir, names);
    });
}

/// The typeface is the system's, not the game's, but without it no label can be laid out: it is opened before the
/// save, like the content, so that a fault with it is told at once.
void CheckTypeface() {
    try {
        Font::Current().Measure(U'0');
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("Cannot start, because {}.", error.what()));
    }
}

/// Before anything of the player's is opened, so that broken content can never trim a save. The refusal also goes to
/// the log in the data folder; so does the time that the check took, which every start pays.
void CheckContent(const std::filesystem::path& dataDir, const std::filesystem::path& bakedDir) {
    try {
        const auto start = std::chrono::steady_clock::now();
        // The layouts of the content measure their labels.
        CheckTypeface();
        // Decoding the clips is most of the work, and needs nothing of the rest, so it goes on beside it. Faults are
        // told in the same order however the two run: the pictures, the sounds, then the content.
        std::future<void> sounds = std::async(std::launch::async, CheckSounds, bakedDir);
        // The content names pictures of the bake.
        CheckPictures(bakedDir);
        std::exception_ptr contentFault;
        try {
            ContentCheck::Run();
        } catch (const ContentError&) {
            contentFault = std::current_exception();
        }
        sounds.get();
        if (contentFault) std::rethrow_exception(contentFault);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        Log::Info(fmt::format("The content and the bake were checked in {:.1f} ms.", took.count()));
    } catch (const ContentError& error) {
        Log::Error(error.what());
        if (!dataDir.empty()) Log::OpenFile(dataDir / "gorvenne.log");
        Log::CloseFile();
        throw;
    }
}

void OpenDataFolder(const std::filesystem::path& folder) {
    // First, because it takes the folder's lock.
    Preferences::Open(folder);
    Log::OpenFile(folder / "gorvenne.log");
    Analytics::Open(folder);
    Notifications::Open(folder);
    RemoteSettings::Load(folder);
}

} // namespace

void Launch::Open(const LaunchOptions& options) {
    Application::IsEditor = options.editor;
    Screen::SetSize(kScreenWidth, ScreenHeightFor(options.size));
    Resources::SetRoot(options.contentDir.empty() ? ShippedContentDir() : options.contentDir);
    const std::filesystem::path bakedDir = options.bakedDir.empty() ? BuiltBakeDir() : options.bakedDir;
    CheckContent(options.dataDir, bakedDir);
    // Until here a signal to quit ends the start at once, as its default does, and nothing of the player's has been
    // opened that a quit would store; from here on the game answers it as it does the close button.
    Application::CatchQuitSignals();
    SaveLoadManager::KeepProfileWhole();
    options.dataDir.empty() ? Preferences::OpenInMemory() : OpenDataFolder(options.dataDir);
    Native::Attach(std::make_shared<NativeStandIn>(options.dataDir));
    Audio::Open(bakedDir, options.sound);

    std::vector<std::string> layouts;
    for (const SceneEntry& scene : kScenes) layouts.emplace_back(scene.layout);
    Scenes::SetList(std::move(layouts));
    // A screen on the way to the lobby is passed over, and a battle ends before it starts; without the lobby itself
    // there is nothing to play.
    Scenes::SetStandIn(SceneIndex::kBoot, SceneIndex::kSplash);
    Scenes::SetStandIn(SceneIndex::kSplash, SceneIndex::kLobby);
    Scenes::SetStandIn(SceneIndex::kBattle, SceneIndex::kLobby);
    Scenes::SetStandIn(SceneIndex::kArenaBattle, SceneIndex::kLobby);
}

void Launch::Close() {
    Application::Shutdown();
    if (const std::optional<std::string> sentence = DamageFound()) Log::Error(*sentence);
    Http::CancelAll();
    Native::Attach(nullptr);
    Audio::Close();
    Preferences::Close();
}

std::optional<std::string> Launch::DamageFound() {
    const std::optional<BakeDamage::Found> found = BakeDamage::First();
    if (!found) return std::nullopt;
    return DamagedBuild("The game has closed", found->what, found->problem);
}

std::optional<std::string> Launch::DamageTold() {
    const std::optional<BakeDamage::Found> found = BakeDamage::First();
    if (!found) return std::nullopt;
    // Play had its texts by then, so the player reads it as the rest of the game.
    return LanguageManager::Get("closed_damaged_" + found->what);
}

void Launch::LoadFirstScene() {
    Scenes::Load(SceneIndex::kBoot);
}

void Launch::LoadLayoutFile(const std::filesystem::path& file) {
    const std::optional<std::string> xml = ReadFile(file);
    if (!xml) throw std::runtime_error(file.string() + " cannot be read.");
    const std::string name = std::filesystem::path(file).replace_extension().string();
    Layout::Define(name, *xml);
    Scenes::LoadLayout(name);
}

bool Launch::IsPlayable() {
    return Scenes::CurrentIndex() >= 0 && kScenes[Scenes::CurrentIndex()].playable;
}

std::filesystem::path Launch::BuiltBakeDir() {
    return BuildDir() / "baked";
}

std::filesystem::path Launch::ShippedContentDir() {
    return BuildDir().parent_path() / "content";
}

std::filesystem::path Launch::DefaultDataDir() {
    const auto variable = [](const char* name) { return std::filesystem::path(getenv(name) ? getenv(name) : ""); };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "gorvenne";
}
