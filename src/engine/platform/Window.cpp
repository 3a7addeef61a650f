#include "engine/platform/Window.h"

#include "engine/core/BakedFile.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/platform/FrameReport.h"
#include "engine/render/Atlases.h"
#include "engine/render/PngReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextInput.h"

#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <thread>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
/// A slow frame is caught up with by at most this many steps; the rest of a stall is dropped.
constexpr int kMostStepsPerFrame = 4;
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
/// The box of a refusal is as wide as its longest line, and the system's boxes break none of their own.
constexpr int kRefusalColumns = 64;
/// How soon a minimised window, which waits for events, answers a signal to quit.
constexpr int kSignalPollMilliseconds = 100;

/// A letter or mark of Chinese, Japanese or Korean, which takes two columns.
bool IsWide(UChar32 letter) {
    const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(letter, UCHAR_EAST_ASIAN_WIDTH));
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

/// Columns on the screen: two for a letter of Chinese, Japanese or Korean.
int ColumnsOf(const icu::UnicodeString& text) {
    int columns = 0;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) columns += IsWide(text.char32At(at)) ? 2 : 1;
    return columns;
}

icu::UnicodeString WithoutTrailingBlanks(icu::UnicodeString text) {
    int32_t end = text.length();
    while (end > 0 && u_isWhitespace(text.charAt(end - 1))) --end;
    text.truncate(end);
    return text;
}

/// Where in the piece its last phrase ends: after a blank, or after a comma or stop of Chinese, Japanese or Korean
/// ("、", "。", "，"); 0 where none does.
int32_t PhraseEndIn(const icu::UnicodeString& piece) {
    for (int32_t at = piece.length(); at > 0; at = piece.moveIndex32(at, -1)) {
        const UChar32 last = piece.char32At(piece.moveIndex32(at, -1));
        if (u_isWhitespace(last) || (u_ispunct(last) && IsWide(last))) return at;
    }
    return 0;
}

/// Lines of Chinese, Japanese and Korean may break between any two letters, and between a word and the particle
/// written onto it; a break there reads as two words ("終了しまし / た", "./play / 로").
bool CutsWord(const icu::UnicodeString& line, const icu::UnicodeString& next) {
    const UChar32 before = line.char32At(line.moveIndex32(line.length(), -1));
    const UChar32 after = next.char32At(0);
    if (u_isWhitespace(before) || u_ispunct(before)) return false;
    return IsWide(before) || (IsWide(after) && !u_ispunct(after));
}

struct Video {
    Video() { Window::RequireDisplay(); }
    ~Video() { SDL_Quit(); }
};

/// The window's size and place on the display's usable area, which leaves out the desktop's panels.
SDL_Rect PlaceOnDisplay(std::optional<Vec2> asked) {
    const Vec2 screen = Screen::Bounds().Size();
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        const Vec2 size = asked.value_or(screen);
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x), RoundToInt(size.y)};
    }
    const Vec2 area(usable.w, usable.h);
    const Vec2 size = Window::SizeOnDisplay(asked, screen, area);
    if (asked && size != *asked) {
        const Vec2 smallest = Window::SmallestSize(screen);
        const std::string why =
            asked->x < smallest.x || asked->y < smallest.y
                ? fmt::format("is below the smallest of {}x{}", RoundToInt(smallest.x), RoundToInt(smallest.y))
                : fmt::format("does not fit the display's usable area of {}x{}", usable.w, usable.h);
        Log::Info(fmt::format("A window of {}x{} {}: it opens at {}x{}", RoundToInt(asked->x), RoundToInt(asked->y),
                              why, RoundToInt(size.x), RoundToInt(size.y)));
    }
    const int width = RoundToInt(size.x), height = RoundToInt(size.y);
    return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

SDL_Window* OpenWindow(const std::string& title, std::optional<Vec2> size) {
    const SDL_Rect place = PlaceOnDisplay(size);
    // Asking for OpenGL at once spares the window being made twice, but not every display has it.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        if (SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                                  drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))
            return window;
    }
    throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
}

/// The X display's own ways of telling that the window or the display itself is gone, which by default end the process
/// on the spot. SDL loads the library; the game does not link it.
struct DisplayLoss {
    using ErrorHandler = int (*)(void* display, void* error);
    using LossHandler = int (*)(void* display);

    /// Nothing where the window is not on an X display.
    static void Watch(ErrorHandler onError, LossHandler onLoss) {
        void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        if (!library) return;
        if (auto setErrorHandler = reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(dlsym(library, "XSetErrorHandler")))
            setErrorHandler(onError);
        if (auto setLossHandler = reinterpret_cast<LossHandler (*)(LossHandler)>(dlsym(library, "XSetIOErrorHandler")))
            setLossHandler(onLoss);
        dlclose(library);
    }
};

} // namespace

std::string Window::RefusalLines(std::string_view sentence) {
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(sentence.data(), static_cast<int32_t>(sentence.size())));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return std::string(sentence);
    breaks->setText(text);

    icu::UnicodeString lines, line;
    // Where in the line its last phrase ends, to end the line at rather than cut a word where the rest still fits.
    int32_t phraseEnd = 0;
    const auto endLine = [&](int32_t at) {
        lines.append(WithoutTrailingBlanks(icu::UnicodeString(line, 0, at))).append(u'\n');
        line.remove(0, at);
        phraseEnd = 0;
    };
    for (int32_t start = breaks->first(), end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        icu::UnicodeString piece(text, start, end - start);
        const int32_t pieceColumns = ColumnsOf(WithoutTrailingBlanks(piece));
        if (!line.isEmpty() && ColumnsOf(line) + pieceColumns > kRefusalColumns) {
            const bool restFits = ColumnsOf(icu::UnicodeString(line, phraseEnd)) + pieceColumns <= kRefusalColumns;
            endLine(phraseEnd > 0 && restFits && CutsWord(line, piece) ? phraseEnd : line.length());
        }
        // A piece with no break of its own, such as a long path, is cut where the line is full, between letters.
        while (ColumnsOf(WithoutTrailingBlanks(piece)) > kRefusalColumns) {
            int32_t cut = 0;
            while (ColumnsOf(icu::UnicodeString(piece, 0, piece.moveIndex32(cut, 1))) <= kRefusalColumns)
                cut = piece.moveIndex32(cut, 1);
            line = icu::UnicodeString(piece, 0, cut);
            endLine(line.length());
            piece.remove(0, cut);
        }
        if (const int32_t phrase = PhraseEndIn(piece); phrase > 0) phraseEnd = line.length() + phrase;
        line.append(piece);
    }
    lines.append(WithoutTrailingBlanks(line));
    std::string broken;
    return lines.toUTF8String(broken);
}

class Window::Loop : public Object {
public:
    Loop(const std::string& title, std::optional<Vec2> size) : window(OpenWindow(title, size)) {
        const Vec2 smallest = SmallestSize(Screen::Bounds().Size());
        SDL_SetWindowMinimumSize(window.get(), RoundToInt(smallest.x), RoundToInt(smallest.y));
        Scenes::Loaded.Subscribe(this, [this] { sceneChanged = true; });
        current = this;
        DisplayLoss::Watch(OnWindowFault, OnDisplayLost);
    }

    ~Loop() override { current = nullptr; }

    /// Reads the page only as far down as the icon goes.
    void SetIcon(const SpriteFrame& frame) {
        PngReader page(frame.texture->ReadFile());
        const Vec2 pageSize(page.Width(), page.Height());
        const Vec2 corner = Vec2(frame.uv.min.x, frame.uv.max.y) * pageSize;
        const Vec2 size = Vec2(frame.uv.Width(), -frame.uv.Height()) * pageSize;
        const SDL_Rect area{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
        if (area.x < 0 || area.y < 0 || area.x + area.w > page.Width() || area.y + area.h > page.Height()) return;
        const SdlPtr<SDL_Surface> icon(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!icon) return;
        std::vector<std::uint32_t> row(page.Width());
        for (int y = 0; y < area.y + area.h; ++y) {
            page.ReadRow(row.data());
            if (y >= area.y)
                std::copy_n(&row[area.x], area.w,
                            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(icon->pixels) +
                                                             (y - area.y) * icon->pitch));
        }
        SDL_SetWindowIcon(window.get(), icon.get());
    }

    void Run(const std::function<void()>& close) {
        this->close = close;
        RunUntilQuit();
        closing = true;
        close();
        // Letting go of a window that is gone only brings the display's errors back, which would end the process with
        // a failure after all.
        if (lost) std::exit(EXIT_SUCCESS);
    }

private:
    void RunUntilQuit() {
        due = Stopwatch::now();
        while (!Application::QuitRequested()) {
            if (lost) {
                PlayOnUnseen();
                continue;
            }
            SDL_Event event;
            // A quit that waits for room goes on stepping, since the player may not look at the window again.
            if (minimised && !Application::Quitting()) {
                if (SDL_WaitEventTimeout(&event, kSignalPollMilliseconds)) Handle(event);
                Application::AnswerSignals();
                continue;
            }
            std::this_thread::sleep_until(due);
            const Stopwatch::time_point start = Stopwatch::now();
            while (SDL_PollEvent(&event)) Handle(event);
            if (minimised && !Application::Quitting()) continue;
            StepUpToNow();
            FollowTextFocus();
            Draw();
            if (Application::IsEditor) Report(start);
        }
    }

    /// Without a window the game still ends in order: it quits as though closed, and the quit waits for room as ever.
    void PlayOnUnseen() {
        if (!std::exchange(quitForLoss, true) && !Application::Quitting()) Application::Quit();
        std::this_thread::sleep_until(due);
        StepUpToNow();
    }

    /// The window was taken away, as by another program destroying it; nothing can be drawn in it any more.
    static int OnWindowFault(void*, void* error) {
        if (current && !current->lost) {
            Log::Warning(fmt::format("The window can no longer be drawn in (the display's error {}); the game closes",
                                     static_cast<int>(static_cast<const XErrorReport*>(error)->code)));
            current->lost = true;
        }
        return 0;
    }

    /// The display is gone, and the process must end before this returns.
    static int OnDisplayLost(void*) {
        Log::Warning("The display was lost; the game closes without its window");
        // Lost while the game is already closing, it closes as it was.
        if (current && !current->closing && current->close) {
            current->lost = true;
            current->RunUntilQuit();
            current->closing = true;
            current->close();
        }
        std::exit(EXIT_SUCCESS);
    }

    /// The start of what the display reports with an error, as it lays it out.
    struct XErrorReport {
        int type;
        void* display;
        unsigned long resource;
        unsigned long serial;
        unsigned char code;
    };

    void StepUpToNow() {
        const Stopwatch::time_point now = Stopwatch::now();
        due = std::max(due, now - (kMostStepsPerFrame - 1) * kStep);
        for (; due <= now && !Application::QuitRequested(); due += kStep) Application::Step();
    }

    void Draw() {
        if (std::exchange(sceneChanged, false)) renderer.BeginScene();
        Application::Draw(renderer.BeginFrame());
        renderer.EndFrame();
        // A frame that lacks a page found damaged is not shown: the last whole one stays until the game has closed.
        if (!BakeDamage::First()) renderer.Present();
    }

    void Report(Stopwatch::time_point start) {
        frames.Add(start, Stopwatch::now());
        if (const std::string summary =
                frames.TakeSummary(renderer.LoadedPages(), renderer.LoadedPageBytes(), renderer.PageReads());
            !summary.empty())
            Log::Info(summary);
    }

    /// An input method is kept out of the way until there is a field to type in.
    void FollowTextFocus() {
        const bool wanted = static_cast<bool>(TextInput::Focused);
        if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    // SDL reports the first finger on a touch screen as the mouse too.
    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return FollowMinimising();
        case SDL_MOUSEMOTION: return Input::FeedMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        }
    }

    void FollowMinimising() {
        const bool hidden = (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        if (hidden == minimised) return;
        minimised = hidden;
        Application::SetPaused(minimised);
        due = Stopwatch::now();
        frames.Pause();
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 position = ToScreen(event.x, event.y);
        event.state == SDL_PRESSED ? Input::FeedPress(position) : Input::FeedRelease(position);
    }

    void HandleKey(const SDL_KeyboardEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        const SDL_Keycode key = event.keysym.sym;
        if (down && key == SDLK_BACKSPACE) Input::FeedKey(Input::Key::Backspace);
        if (event.repeat) return;
        if (!TextInput::Focused || !down) Input::FeedKey(SDL_GetScancodeName(event.keysym.scancode), down);
        if (down && key == SDLK_ESCAPE) Input::FeedKey(Input::Key::Back);
        if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) Input::FeedKey(Input::Key::Enter);
    }

    /// Events come in the window's points, which on a dense display are larger than its pixels.
    Vec2 ToScreen(int x, int y) const {
        SDL_Point points, pixels;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        SDL_GetWindowSizeInPixels(window.get(), &pixels.x, &pixels.y);
        return renderer.ToScreen(Vec2(x, y) * (static_cast<float>(pixels.x) / points.x));
    }

    Video video;
    SdlPtr<SDL_Window> window;
    Renderer renderer{window.get(), Screen::Bounds().Size()};
    /// When the next step is to be taken.
    Stopwatch::time_point due;
    bool minimised = false;
    bool sceneChanged = false;
    FrameReport frames;
    /// The window or its display is gone.
    bool lost = false;
    bool quitForLoss = false;
    /// `close` has begun.
    bool closing = false;
    /// What ends the game once it has quit, however the window went.
    std::function<void()> close;
    static inline Loop* current = nullptr;
};

void Window::RequireDisplay() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The application answers the signals to quit itself, the hang-up too, in the one way it answers the close button.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Left to itself, SDL falls back on drivers that show nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("There is no display to open the game on; run it from a desktop session.");
}

Vec2 Window::SmallestSize(Vec2 screen) {
    return Vec2(std::floor(screen.x / 4), std::floor(screen.y / 4));
}

Vec2 Window::SizeOnDisplay(std::optional<Vec2> asked, Vec2 screen, Vec2 usable) {
    const Vec2 room = usable * kShareOfDisplay;
    const Vec2 shape = asked.value_or(screen);
    Vec2 size = asked && asked->x <= room.x && asked->y <= room.y
                    ? *asked
                    : shape * std::min(room.x / shape.x, room.y / shape.y);
    const Vec2 smallest = SmallestSize(screen);
    if (size.x >= smallest.x && size.y >= smallest.y) return size;
    // Grown to the smallest window of its shape; where even that does not fit, it fits and gives up its shape.
    size *= std::max(smallest.x / size.x, smallest.y / size.y);
    return Vec2(std::max(std::min(size.x, room.x), smallest.x), std::max(std::min(size.y, room.y), smallest.y));
}

void Window::ShowRefusal(const std::string& title, const std::string& sentence) {
    // Without a display SDL would still look for one to show the box on; the answer is the same, and quicker.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // A signal to quit is answered by the next step, which never comes while the box is up; with nothing to save, it
    // may end the game at once.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
    const std::string lines = RefusalLines(sentence);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) != 0)
        Log::Warning(std::string("The refusal could not be shown: ") + SDL_GetError());
}

Window::Window(const std::string& title, std::optional<Vec2> size) : loop(std::make_unique<Loop>(title, size)) {}

Window::~Window() = default;

void Window::SetIcon(std::string_view sprite) {
    const SpriteFrame* frame = Atlases::Find(sprite);
    if (!frame) return Log::Missing("sprite", sprite);
    try {
        loop->SetIcon(*frame);
    } catch (const BakedFileError& error) {
        BakeDamage::Report("pictures", error.what());
    } catch (const std::exception& error) {
        Log::Warning(std::string("The window has no icon: ") + error.what());
    }
}

void Window::Run(const std::function<void()>& close) {
    loop->Run(close);
}

} // namespace engine
