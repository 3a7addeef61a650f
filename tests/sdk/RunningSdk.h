/*
 * Starts the application and the SDK afresh for each test and closes the application afterwards.
 * The native side is a map that a test may change through the native member. Tests then move the
 * application on with Settle and Tap, and judge the outcome with Shows and Logged.
 */
#pragma once

#include "desktop/Launch.h"
#include "engine/services/Http.h"
#include "engine/services/Native.h"
#include "sdk/core/OsvarinSDK_CommonInit.h"
#include "support/TestSupport.h"

#include <thread>

/// A native side that only knows values.
class NativeValues : public NativeService {
public:
    NativeValue Call(std::string_view, std::string_view, const std::vector<NativeValue>& arguments) override {
        const auto* key = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
        // The first argument is the key, whatever is called. An unknown key yields an empty value.
        return key ? values[*key] : NativeValue();
    }

    std::map<std::string, NativeValue> values{{"channel", std::string("shop")}};
};

/// The SDK, started over an empty scene.
class RunningSdk : public testing::Test {
protected:
    void SetUp() override {
        Launch::Open({});
        Native::Attach(native);
        // Stored before the start, so that the SDK finds a known id.
        Preferences::SetString("osvarin_sdk_openid_uuid", "0123456789abcdefghijABCDEFGHIJxy");
        OsvarinSDK_CommonInit::Init("Gorvenne", {}, true);
    }
    void TearDown() override { Launch::Close(); }

    /// Plays until every request has been answered.
    static void Settle() {
        // At least one step runs before the first check for open requests.
        do {
            Application::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (Http::IsBusy());
        Play(0.1f);
    }

    static void Tap(std::string_view path) {
        const Vec2 point = Scenes::Find(path)->ScreenPosition();
        Input::FeedPress(point);
        Input::FeedRelease(point);
        Play(0.1f);
    }

    static bool Shows(std::string_view path) {
        // Several nodes may share a path; one visible node is enough.
        return std::ranges::any_of(Scenes::Root().FindAll(path), [](auto& node) { return node->IsActiveInTree(); });
    }

    static bool Logged(std::string_view text) {
        return std::ranges::any_of(LoggedLines(), [&](auto& line) { return line.find(text) != std::string::npos; });
    }

    std::shared_ptr<NativeValues> native = std::make_shared<NativeValues>();
};
