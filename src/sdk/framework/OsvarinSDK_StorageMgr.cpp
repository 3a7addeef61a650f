/*
 * Stores typed values in the preferences and keeps a registry of the keys written, with their
 * types, as JSON beside them. Setters write the value, register the key and announce the change;
 * getters do the same with the default when a key is absent. The developer panel lists the
 * registry and edits through FixedKey and DelateKey, which also raise the events of the settings
 * concerned.
 */
#include "sdk/framework/OsvarinSDK_StorageMgr.h"

#include "engine/core/JsonReader.h"
#include "sdk/core/OsvarinSDK_GlobalEventValue.h"
#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/framework/OsvarinSDK_EventCenter.h"
#include "sdk/framework/rewards/OsvarinSDK_CoinData.h"

#include <nlohmann/json.hpp>

namespace {

using Global = OsvarinSDK_GlobalValue;

// The registry's own preference, without the game's prefix. It is written straight to the
// preferences and so never lists itself; going through SetString would lead back into AddKey.
constexpr std::string_view kRegistryKey = "allKey";

std::string FullKey(const std::string& key, bool addPrefix) {
    // With the game name "MyGame", "Key_Gold" becomes "MyGameKey_Gold". The registry holds keys in
    // this full form.
    return addPrefix ? Global::GameName + key : key;
}

void Announce(const std::string& event) {
    OsvarinSDK_EventCenter::GetInstance()->EventTrigger(event);
}

} // namespace

void OsvarinSDK_StorageMgr::SetString(const std::string& key, const std::string& val, bool addPrefix) {
    Preferences::SetString(FullKey(key, addPrefix), val);
    // Comes after the write, because AddKey announces the change and a listener that reads back
    // must find the new value.
    AddKey(FullKey(key, addPrefix), "string");
}

void OsvarinSDK_StorageMgr::SetInt(const std::string& key, int val, bool addPrefix) {
    Preferences::SetInt(FullKey(key, addPrefix), val);
    AddKey(FullKey(key, addPrefix), "int");
}

void OsvarinSDK_StorageMgr::SetFloat(const std::string& key, float val, bool addPrefix) {
    Preferences::SetFloat(FullKey(key, addPrefix), val);
    AddKey(FullKey(key, addPrefix), "float");
}

void OsvarinSDK_StorageMgr::SetBool(const std::string& key, bool val, bool addPrefix) {
    // Kept as text, so a bool must be read back as a string, as GetBool and
    // GetValInBuriedPointInfo do.
    Preferences::SetString(FullKey(key, addPrefix), val ? "1" : "0");
    AddKey(FullKey(key, addPrefix), "bool");
}

std::string OsvarinSDK_StorageMgr::GetString(const std::string& key, const std::string& defaultVal, bool addPrefix) {
    // Reading also registers: an absent key is stored with its default, a present one is added to
    // the registry if it is not there yet. Both branches announce a storage change, so a listener
    // of that event must not call these getters, or it would trigger itself without end.
    JudgeHasKey(key, addPrefix) ? AddKey(FullKey(key, addPrefix), "string") : SetString(key, defaultVal, addPrefix);
    return Preferences::GetString(FullKey(key, addPrefix), defaultVal);
}

int OsvarinSDK_StorageMgr::GetInt(const std::string& key, int defaultVal, bool addPrefix) {
    JudgeHasKey(key, addPrefix) ? AddKey(FullKey(key, addPrefix), "int") : SetInt(key, defaultVal, addPrefix);
    return Preferences::GetInt(FullKey(key, addPrefix), defaultVal);
}

float OsvarinSDK_StorageMgr::GetFloat(const std::string& key, float defaultVal, bool addPrefix) {
    JudgeHasKey(key, addPrefix) ? AddKey(FullKey(key, addPrefix), "float") : SetFloat(key, defaultVal, addPrefix);
    return Preferences::GetFloat(FullKey(key, addPrefix), defaultVal);
}

bool OsvarinSDK_StorageMgr::GetBool(const std::string& key, bool defaultVal, bool addPrefix) {
    JudgeHasKey(key, addPrefix) ? AddKey(FullKey(key, addPrefix), "bool") : SetBool(key, defaultVal, addPrefix);
    const std::string stored = Preferences::GetString(FullKey(key, addPrefix));
    return ParseBool(stored).value_or(stored == "1");
}

bool OsvarinSDK_StorageMgr::JudgeHasKey(const std::string& key, bool addPrefix) const {
    return Preferences::HasKey(FullKey(key, addPrefix));
}

void OsvarinSDK_StorageMgr::AddKey(const std::string& key, const std::string& typeName) {
    // The first type registered stays. A key listed as "string" is still listed so after a later
    // SetInt.
    if (Registry keys = GetAllKey(); !keys.Contains(key)) {
        keys[key] = typeName;
        SetAllKey(keys);
    }
    // Announced for known keys too, since their value may have changed.
    Announce(ON_STORAGE_CHANGE);
}

OsvarinSDK_StorageMgr::Registry OsvarinSDK_StorageMgr::GetAllKey() const {
    const auto stored = engine::ReadJson<nlohmann::ordered_json>(Preferences::GetString(kRegistryKey));
    Registry keys;
    // Without a JSON object to read, the registry counts as empty, and the next AddKey writes a
    // new one that holds just its own key.
    if (!stored || !stored->is_object()) return keys;
    for (const auto& entry : stored->items())
        if (entry.value().is_string()) keys[entry.key()] = entry.value().get<std::string>();
    return keys;
}

void OsvarinSDK_StorageMgr::SetAllKey(const Registry& keys) {
    auto stored = nlohmann::ordered_json::object();
    for (const auto& [key, typeName] : keys) stored[key] = typeName;
    Preferences::SetString(kRegistryKey, stored.dump());
}

std::string OsvarinSDK_StorageMgr::GetValInBuriedPointInfo(const std::string& typeName, const std::string& key) const {
    // Takes the full key from the registry and adds no prefix. It reads the preferences directly
    // and announces nothing, which lets the panel call it while it handles a storage change.
    if (typeName == "string") return Preferences::GetString(key);
    if (typeName == "int") return std::to_string(Preferences::GetInt(key));
    if (typeName == "float") return fmt::format("{}", Preferences::GetFloat(key));
    if (typeName == "bool") return Preferences::GetString(key) == "1" ? "True" : "False";
    return "";
}

void OsvarinSDK_StorageMgr::FixedKey(const std::string& key, const std::string& fixedVal) {
    const std::string typeName = GetAllKey().Get(key);
    // A key that is not registered has no known type, so it is left alone.
    if (typeName.empty()) return;
    // The key already carries any prefix it has; adding it again would write to
    // "MyGameMyGameKey_Gold" instead.
    if (typeName == "string") SetString(key, fixedVal, false);
    if (const auto value = ParseInt(fixedVal); value && typeName == "int") SetInt(key, *value, false);
    if (const auto value = ParseFloat(fixedVal); value && typeName == "float") SetFloat(key, *value, false);
    if (const auto value = ParseBool(fixedVal); value && typeName == "bool") SetBool(key, *value, false);
    ChangeKeyValEventTrigger(key);
    // The setters have announced their own writes. This one also covers text that did not parse,
    // so that the panel shows the stored value again.
    Announce(ON_STORAGE_CHANGE);
}

void OsvarinSDK_StorageMgr::ChangeKeyValEventTrigger(const std::string& key) {
    using Event = OsvarinSDK_GlobalEventValue;
    // An empty key stands for all settings: "" raises the coin event and the four others,
    // "Key_Sound" only soundTogChange.
    const auto concerns = [&](const std::string& candidate) { return key.empty() || key == candidate; };
    if (concerns(Global::Key_Gold)) {
        // The wallet is loaded again before the event, so that its listeners find the new balance.
        OsvarinSDK_CoinData::OnInit();
        Announce(OsvarinSDK_CoinData::ON_COIN_CHANGE);
    }
    if (concerns(Global::SoundSwitch)) Announce(Event::soundTogChange);
    if (concerns(Global::MusicSwitch)) Announce(Event::musTogChange);
    if (concerns(Global::VibrateSwitch)) Announce(Event::vibrateTogChange);
    if (concerns(Global::AudioVolControl)) Announce(Event::audioVolChange);
}

void OsvarinSDK_StorageMgr::DelateKey(const std::string& key, bool addPrefix) {
    Preferences::DeleteKey(FullKey(key, addPrefix));
    Registry keys = GetAllKey();
    // A key that was not registered has its preference deleted all the same, but no event follows.
    if (!keys.Remove(FullKey(key, addPrefix))) return;
    SetAllKey(keys);
    ChangeKeyValEventTrigger(key);
    Announce(ON_STORAGE_CHANGE);
}

void OsvarinSDK_StorageMgr::DelateKey() {
    DelateAllKey();
    // The empty key makes every setting's listeners read again, as all of their values are gone.
    ChangeKeyValEventTrigger("");
    Announce(ON_STORAGE_CHANGE);
}
