/*
 * Runs a toast through entering, staying and leaving, each step started by the end of the one
 * before. The settings choose the two animations, and `tween` holds the one whose end counts.
 * Distances are turned from reference units into the screen's by `ToUnits`.
 */
#include "sdk/framework/panels/OsvarinSDK_ShowToastBase.h"

#include "sdk/framework/OsvarinSDK_CanvasDontDestory.h"

REGISTER_COMPONENT(OsvarinSDK_ShowToastBase);

namespace {

constexpr float kReferenceHeight = 1280;

Vec2 ToUnits(Vec2 reference) {
    return reference * OsvarinSDK_CanvasDontDestory::ReferenceScale();
}

} // namespace

void OsvarinSDK_ShowToastBase::showToast(const std::string& des) {
    txt->SetText(des);
    // Leaving by scale ends at 0, which the other entrances wouldn't undo.
    GetNode().SetScale(1);
    // A `posYPct` of 0.3 gives 0.3 * 1280 = 384 reference units.
    GetNode().position = ToUnits({0, posYPct * kReferenceHeight});
    SetActive(true);
    tween = ComeIn().OnComplete(this, [this] { After(stayTime, [this] { _hideAction(); }); });
}

void OsvarinSDK_ShowToastBase::hideQuick() {
    tween.Kill();
    _hideAction();
}

void OsvarinSDK_ShowToastBase::_hideAction() {
    tween = Leave().OnComplete(this, [this] {
        SetActive(false);
        // A fade leaves the alpha at 0, and an entrance by scale or by moving doesn't touch it.
        GetNode().SetAlpha(1);
    });
}

Tween OsvarinSDK_ShowToastBase::ComeIn() {
    switch (showType) {
    case Type::Fade: return Fade(this, 0, 1, Duration()).Ease(Ease::OutBack);
    // The fade runs beside the rise. Only the rise is returned, and as both last `Duration()`, its
    // end stands for both.
    case Type::FadeAndMoveUp: Fade(this, 0, 1, Duration()); [[fallthrough]];
    case Type::MoveUp: GetNode().position = Origin(); return RiseFrom(Origin(), Ease::OutBack);
    default: GetNode().SetScale(0); return ScaleTo(this, 1, Duration()).Ease(Ease::OutBack);
    }
}

Tween OsvarinSDK_ShowToastBase::Leave() {
    switch (hideType) {
    case Type::Fade: return FadeTo(this, 0, Duration());
    case Type::MoveUp: return RiseFrom(Origin(), Ease::InBack);
    case Type::FadeAndMoveUp: FadeTo(this, 0, Duration()); return RiseFrom(GetNode().position, Ease::InBack);
    default: return ScaleTo(this, 0, Duration()).Ease(Ease::InBack);
    }
}

// `start` only serves to work out the end point; a caller that wants the node to begin there sets
// its position first, as `ComeIn` does.
Tween OsvarinSDK_ShowToastBase::RiseFrom(Vec2 start, Ease ease) {
    return MoveTo(this, start + ToUnits({0, moveDis}), Duration()).Ease(ease);
}

Vec2 OsvarinSDK_ShowToastBase::Origin() const {
    return ToUnits(initPos);
}
