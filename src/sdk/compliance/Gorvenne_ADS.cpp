#include "sdk/compliance/Gorvenne_ADS.h"

#include "sdk/core/OsvarinSDKManager.h"

REGISTER_COMPONENT(Gorvenne_ADS);

void Gorvenne_ADS::Start() {
    OsvarinSDKManager::GetInstance()->ShowIsbn(&GetNode());
}
