/*
 * Plays the game inside its own process, one frame at a time: input is fed to the engine, then
 * RunFrames steps it so that the game can react. Time passes only through RunFrames, which is also
 * where faults gathered by the journal stop a command and where a quit request closes the game.
 * `running` is set in StartGame and cleared in QuitGame, and since any frame may be the last, the
 * loops here check it.
 */
#include "Player.h"

#include "Command.h"
#include "Options.h"
#include "engine/render/Renderer.h"
#include "engine/services/Browser.h"

namespace drive {
namespace {

constexpr int kPatienceSeconds = 120;
constexpr int kDragFrames = 15;
/// The pointer rests at the end of a drag, so that it leaves no momentum behind.
constexpr int kRestFrames = 10;

bool running = false;

} // namespace

void Journal::Listen() {
    Log::SetListener([](Log::Level level, std::string_view message) {
        lines.emplace_back(message);
        const auto isExpected = [&](const std::string& text) { return message.find(text) != message.npos; };
        if (level == Log::Level::Fault && std::ranges::none_of(expected, isExpected)) faults.emplace_back(message);
    });
}

void StartGame(const std::filesystem::path& layout) {
    Launch::Open(options.launch);
    Browser::SetLauncher([](const std::string& url) {
        Log::Info("browser: " + url);
        return true;
    });
    // Must come before the first frame, as RunFrames does nothing while this is false.
    running = true;
    layout.empty() ? Launch::LoadFirstScene() : Launch::LoadLayoutFile(layout);
    RunFrames(1);
    if (layout.empty())
        RunUntil(Launch::IsPlayable, [] { return fmt::format("the game is in scene {}", Scenes::CurrentIndex()); });
    RunFrames(1);
}

void QuitGame() {
    running = false;
    Launch::Close();
}

void AskToQuit() {
    Application::Quit();
    while (running && !Application::QuitRequested()) RunFrames(1);
    // RunFrames closes the game itself when it sees the request, so without this check
    // Launch::Close could run twice.
    if (running) QuitGame();
}

bool GameIsRunning() {
    return running;
}

void RunFrames(std::int64_t count) {
    for (; count > 0 && running; --count) {
        Application::Step();
        if (!Journal::faults.empty() && !options.keepGoing) throw Failure(kStoppedByFault);
        if (Application::QuitRequested()) QuitGame();
    }
}

void RunSeconds(float seconds) {
    RunFrames(Time::FramesIn(seconds));
}

void RunUntil(const std::function<bool()>& done, const std::function<std::string()>& situation) {
    for (int frames = 0; !done(); ++frames) {
        // Without this the loop would spin through frames that no longer run and blame the time
        // limit.
        if (!running) throw Failure("the game has quit");
        if (frames == kPatienceSeconds * Time::kFramesPerSecond)
            throw Failure(fmt::format("after {} s {}", kPatienceSeconds, situation()));
        RunFrames(1);
    }
}

void Tap(Vec2 point) {
    Input::FeedPress(point);
    Input::FeedRelease(point);
    RunFrames(2);
}

void Drag(Vec2 from, Vec2 to) {
    Input::FeedPress(from);
    RunFrames(1);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // A drag from x = 0 to x = 300 moves 20 units a frame and lands on `to` at frame 15. The
        // cast keeps the share from being an integer division, which would give 0 until the last
        // frame.
        Input::FeedMove(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
        RunFrames(1);
    }
    RunFrames(kRestFrames);
    Input::FeedRelease(to);
    RunFrames(1);
}

void PressKey(Input::Key key) {
    Input::FeedKey(key);
    RunFrames(1);
}

void SaveShot(const std::filesystem::path& file) {
    const Vec2 screen = Screen::Bounds().Size();
    const Vec2 pixels = options.launch.size.value_or(screen);
    // Made at the first shot and kept, so later shots share its size.
    static Renderer renderer(static_cast<int>(pixels.x), static_cast<int>(pixels.y), screen);
    Application::Draw(renderer.BeginFrame());
    renderer.EndFrame();
    renderer.ReleaseUnusedPages();
    // As the window shows no such frame, no picture is taken of it; the game closes as it would there.
    if (BakeDamage::First()) return AskToQuit();

    const std::filesystem::path path = std::filesystem::absolute(options.shotsDir / file);
    std::filesystem::create_directories(path.parent_path());
    renderer.SaveScreenshot(path);
}

} // namespace drive
