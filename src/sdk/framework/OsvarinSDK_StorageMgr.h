#pragma once

#include "engine/Engine.h"
#include "engine/core/JsonReader.h"
#include "sdk/framework/OsvarinSDK_BaseManager.h"

#include <nlohmann/json_fwd.hpp>

/// The SDK's typed front of the preferences. It keeps a registry of the keys that it has touched, for the developer
/// panel, and announces every touch. A first read stores the default. `addPrefix` puts the game's name before the key.
class OsvarinSDK_StorageMgr : public OsvarinSDK_BaseManager<OsvarinSDK_StorageMgr> {
public:
    /// Full keys and their types: "string", "int", "float" or "bool".
    using Registry = OrderedMap<std::string, std::string>;

    static inline const std::string ON_STORAGE_CHANGE = "ON_STORAGE_CHANGE";

    void SetString(const std::string& key, const std::string& val, bool addPrefix);
    void SetInt(const std::string& key, int val, bool addPrefix);
    void SetFloat(const std::string& key, float val, bool addPrefix);
    void SetBool(const std::string& key, bool val, bool addPrefix);
    std::string GetString(const std::string& key, const std::string& defaultVal, bool addPrefix);
    int GetInt(const std::string& key, int defaultVal, bool addPrefix);
    float GetFloat(const std::string& key, float defaultVal, bool addPrefix);
    bool GetBool(const std::string& key, bool defaultVal, bool addPrefix);
    bool JudgeHasKey(const std::string& key, bool addPrefix) const;

    // As JSON, whose full header the caller includes. A stored text that is no `T` throws a runtime_error that names
    // the key.
    template <class T, class Json = nlohmann::json>
    void SetObject(const std::string& key, const T& val, bool addPrefix) {
        SetString(key, Json(val).dump(), addPrefix);
    }
    template <class T, class Json = nlohmann::json>
    T GetObject(const std::string& key, const T& defaultVal, bool addPrefix) {
        std::string problem;
        const auto stored = engine::ReadJson<Json>(GetString(key, Json(defaultVal).dump(), addPrefix), &problem);
        try {
            if (stored) return stored->template get<T>();
        } catch (const typename Json::exception& error) {
            problem = error.what();
        } catch (const std::runtime_error& error) {
            problem = error.what();
        }
        throw std::runtime_error(fmt::format("The stored \"{}\" cannot be read: {}", key, problem));
    }

    /// A key keeps its first type.
    void AddKey(const std::string& key, const std::string& typeName);
    /// A damaged registry is empty.
    Registry GetAllKey() const;
    void SetAllKey(const Registry& keys);

    std::string GetValInBuriedPointInfo(const std::string& typeName, const std::string& key) const;
    /// Stores a text in a registered key, if it reads as the key's type.
    void FixedKey(const std::string& key, const std::string& fixedVal);
    /// Tells whoever depends on the key; the empty key stands for all.
    void ChangeKeyValEventTrigger(const std::string& key);
    void DelateKey(const std::string& key, bool addPrefix = false);
    /// Deletes every preference, the player's save included.
    void DelateKey();
    /// The same, unannounced.
    void DelateAllKey() { Preferences::DeleteAll(); }
};
