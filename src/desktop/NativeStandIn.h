#pragma once

#include "engine/Engine.h"
#include "engine/services/Native.h"

/// Answers for the publisher's native SDK, which only a phone has. Values come from defaults and native.json; payments
/// and videos go to `TestStore`; tracking, interstitials and vibration are only logged.
class NativeStandIn : public NativeService {
public:
    /// `dataDir` may be empty.
    explicit NativeStandIn(const std::filesystem::path& dataDir);

    NativeValue Call(std::string_view className, std::string_view method,
                     const std::vector<NativeValue>& arguments) override;
    bool IsInFront() const override;

private:
    void ReadOverrides(const std::filesystem::path& file);

    OrderedMap<std::string, NativeValue> values;
};
