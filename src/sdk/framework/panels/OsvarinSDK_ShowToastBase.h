#pragma once

#include "engine/Engine.h"

NAMED_ENUM(OsvarinSDK_ToasShowType, Scale = 1, Fade = 2, MoveUp = 3, FadeAndMoveUp = 4)

/// A short text that comes in, stays a moment and leaves by itself. Its distances are those of the SDK's reference
/// screen.
class OsvarinSDK_ShowToastBase : public Component {
public:
    void showToast(const std::string& des);
    void hideQuick();
    void _hideAction();

private:
    using Type = OsvarinSDK_ToasShowType;

    Tween ComeIn();
    Tween Leave();
    Tween RiseFrom(Vec2 start, Ease ease);
    float Duration() const { return speed == 0 ? 0 : time / speed; }
    Vec2 Origin() const;

    Ref<Label> txt = Child<Label>("txt");
    Type showType = Setting("showType", Type::Scale);
    Type hideType = Setting("hideType", Type::Scale);
    float stayTime = Setting("stayTime", 1.0f);
    float time = Setting("time", 1.0f);
    float speed = Setting("speed", 1.0f);
    float posYPct = Setting("posYPct", 0.3f);
    Vec2 initPos = Setting<Vec2>("initPos");
    float moveDis = Setting("moveDis", 100.0f) * Setting("range", 1.0f);

    Tween tween;
};
