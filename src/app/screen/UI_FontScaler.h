#pragma once

#include "engine/Engine.h"

/// Enlarges the labels on and below its node for the scripts that need more room to be legible.
class UI_FontScaler : public Component {
    void Start() override;
    std::optional<float> Factor() const;

    bool japanese = Setting("japanese", true);
    bool korean = Setting("korean", true);
    /// Russian goes with Chinese.
    bool chinese = Setting("chinese", true);
    bool force = Setting("force", false);
    float japaneseScaler = Setting("japaneseScaler", 1.6f);
    float koreanScaler = Setting("koreanScaler", 1.6f);
    float chineseScaler = Setting("chineseScaler", 1.5f);
    int yOffset = Setting("yOffset", -1);
    /// 0 works it out from the first label.
    int asianFontSize = Setting("asianFontSize", 0);
};
