/*
 * Turns an enumerator into its tracking name, such as `Gorvenne_Skip` into "skip", and sends it to
 * the SDK manager.
 */
#include "events/Gorvenne_PointConifg.h"

#include "engine/Engine.h"
#include "sdk/core/OsvarinSDKManager.h"

std::string Gorvenne_PointConifg::GetPointString(PointConifgEnum type) {
    std::string name = HasName(type) ? ReplaceAll(ToString(type), "Gorvenne_", "") : "";
    // An empty name stays empty, since position 0 is valid there too.
    name.replace(0, 1, ToLower(name.substr(0, 1)));
    Log::Info("当前自定义打点：" + name);
    return name;
}

void Gorvenne_PointConifg::Report(PointConifgEnum type) {
    OsvarinSDKManager::Instance()->CustomEventDot(GetPointString(type));
}
