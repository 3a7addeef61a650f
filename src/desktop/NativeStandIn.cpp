/*
 * Answers native calls on the desktop from a table of named values, which the constructor fills
 * with defaults and native.json may then override. Call checks the class name and picks a branch
 * by method name: reads come from the table, payment methods go on to TestStore, a fixed list is
 * only logged, and a name that fits no branch throws NativeError. A default also fixes the type of
 * its value, since an override must hold the same type to be taken.
 */
#include "desktop/NativeStandIn.h"

#include "desktop/TestStore.h"
#include "engine/core/JsonReader.h"
#include "engine/core/PlainFile.h"
#include "sdk/core/OsvarinSDK_AndroidUtil.h"

#include <nlohmann/json.hpp>

namespace {

using namespace std::string_literals;
using Arguments = std::vector<NativeValue>;

/// Some hundred times what the overrides of every value take.
constexpr std::uintmax_t kMostOverrideBytes = 64 << 10;

// Call accepts these without acting on them: the name and arguments go to the log, and the caller
// gets an empty value.
constexpr std::string_view kOnlyLogged[] = {"callAndroid",  "showNativeView",   "closeNativeView", "showPauseAd",
                                            "showResultAd", "showOtherSpotsAd", "openAd",          "Vibrate",
                                            "callLevel",    "gameEvent"};

// Throws both for a missing argument and for one of another type, because get_if gives null on a
// mismatch. Nothing is converted, so a bool does not pass for an int.
template <class T>
T Argument(const Arguments& arguments, size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (!value) throw NativeError("a native call has the wrong arguments");
    return *value;
}

/// Empty for what a native value cannot be.
NativeValue FromJson(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // A number written as 3.0 is not an integer to the JSON library. It falls through to the empty
    // value, which has the type of no default, and so is refused.
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string()) return value.get<std::string>();
    return {};
}

void LogCall(std::string_view method, const Arguments& arguments) {
    std::string line = fmt::format("native: {}", method);
    const auto append = [&]<class T>(const T& value) {
        if constexpr (!std::same_as<T, std::monostate>) line += fmt::format(" {}", value);
    };
    for (const NativeValue& argument : arguments) std::visit(append, argument);
    Log::Info(line);
}

} // namespace

// The defaults must be in place before the overrides are read, because ReadOverrides changes known
// keys and never adds one.
NativeStandIn::NativeStandIn(const std::filesystem::path& dataDir)
    : values{{"isAudit", true},      {"isOpenVideo", true}, {"isShowRate", true}, {"isVerified", false},
             {"rate_index", 3},      {"rate_interval", 3},  {"isOpenPay", 0},     {"isProtocol", -1},
             {"AgeAppropriate", -1}, {"trackNum", -1},      {"channel", ""s},     {"isbn", ""s},
             {"apiUrl", ""s},        {"documentUrl", ""s}} {
    if (!dataDir.empty()) ReadOverrides(dataDir / "native.json");
}

void NativeStandIn::ReadOverrides(const std::filesystem::path& file) {
    std::string problem;
    const std::optional<std::string> text = ReadPlainFile(file, kMostOverrideBytes, problem);
    // A problem is logged, while no text without a problem ends quietly; either way the defaults
    // stay.
    if (!problem.empty()) return Log::Error(fmt::format("{} is ignored: {}", file.string(), problem));
    if (!text) return;
    const std::optional<nlohmann::json> overrides = engine::ReadJson<nlohmann::json>(*text, &problem);
    if (!overrides) return Log::Error(fmt::format("{} is ignored: {}", file.string(), problem));
    if (!overrides->is_object()) return Log::Error(file.string() + " is not a JSON object, and is ignored");
    for (const auto& entry : overrides->items()) {
        NativeValue* known = values.Find(entry.key());
        // Types are compared by the index of the variant: for rate_index, 5 replaces the default
        // 3, but "5" or true is logged and 3 stays. A refused entry does not stop those after it.
        if (const NativeValue value = FromJson(entry.value()); known && known->index() == value.index())
            *known = value;
        else
            Log::Error(fmt::format("{}: \"{}\" is unknown or of the wrong type", file.string(), entry.key()));
    }
}

NativeValue NativeStandIn::Call(std::string_view className, std::string_view method, const Arguments& arguments) {
    if (className != OsvarinSDK_AndroidUtil::kNativeClass) throw NativeError(fmt::format("no class {}", className));

    // The four getters share one lookup, so a value comes back in the type it is stored with,
    // whichever getter was called.
    if (method == "getBooleanValue" || method == "getIngterValue" || method == "getValue2" ||
        method == "getStringValue")
        return values.Get(Argument<std::string>(arguments, 0));
    if (method == "getHeader") return ""s;

    // For callPayBack, a single argument names no order, so the one answered last is acknowledged;
    // otherwise the second argument is the order's id.
    if (method == "callPay")
        TestStore::GetInstance()->Request(Argument<int>(arguments, 0));
    else if (method == "callPayBack")
        arguments.size() == 1 ? TestStore::GetInstance()->AcknowledgeLast()
                              : TestStore::Acknowledge(Argument<int>(arguments, 1));
    else if (method == "gameMain")
        TestStore::GetInstance()->OfferStoredOrders();
    else if (std::ranges::count(kOnlyLogged, method) > 0)
        LogCall(method, arguments);
    else
        throw NativeError(fmt::format("no method {}", method));
    return {};
}

bool NativeStandIn::IsInFront() const {
    return TestStore::GetInstance()->ShowsSheet();
}
