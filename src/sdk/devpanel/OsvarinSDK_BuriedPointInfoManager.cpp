/*
 * Counts taps in the corner frame by frame and loads the panel onto the SDK's canvas when enough
 * of them fall within one time window. It also makes and destroys the two floating text buttons,
 * which the panel's toggles switch on and off. While the panel is open, the button that opens it
 * stays hidden.
 */
#include "sdk/devpanel/OsvarinSDK_BuriedPointInfoManager.h"

#include "sdk/core/OsvarinSDK_GlobalValue.h"
#include "sdk/devpanel/OsvarinSDK_BuriedPointInfoPanel.h"
#include "sdk/framework/OsvarinSDK_CanvasDontDestory.h"
#include "sdk/framework/loading/OsvarinSDK_ResMgr.h"

namespace {

// The panel can wipe the save, so this must never happen by accident.
constexpr int kTouchTargetTimes = 10;
constexpr float kStayTime = 3;
constexpr float kCornerSize = 80;

Vec2 TopLeft() {
    return {Screen::Bounds().min.x, Screen::Bounds().max.y};
}

bool CornerWasTapped() {
    const Vec2 fromCorner = Input::Position() - TopLeft();
    // Screen y grows upwards, so a point below the corner has a negative y offset. A tap 50 right
    // of the corner and 30 below it gives (50, -30) and counts; one 90 below it does not.
    return Input::WentDown() && fromCorner.x <= kCornerSize && -fromCorner.y <= kCornerSize;
}

} // namespace

void OsvarinSDK_BuriedPointInfoManager::Update() {
    // The window is fixed from the first counted tap and does not slide with later ones: nine taps
    // and then a pause past the limit start the count again from zero.
    time = touchTimes > 0 ? time + Time::Delta : 0;
    if (time >= kStayTime) {
        time = 0;
        touchTimes = 0;
    }
    // The count goes up only on a tap, because the second test is skipped otherwise. A tap in the
    // frame in which the window ran out is the first of a new round.
    if (!CornerWasTapped() || ++touchTimes < kTouchTargetTimes) return;
    touchTimes = 0;
    ShowBuriedPointInfoPanel();
}

void OsvarinSDK_BuriedPointInfoManager::ShowBuriedPointInfoPanel() {
    if (OsvarinSDK_BuriedPointInfoPanel::instance) return;
    OsvarinSDK_ResMgr::GetInstance()
        ->LoadByPath<Node>(std::string(Layout::Named<"OsvarinSDK/prefab/layer/BuriedPointInfoPanel">))
        ->SetParent(OsvarinSDK_CanvasDontDestory::GetInstance()->GetCanvas());
    BaseCloseOrShowBuriedPointInfoPanel(true);
}

void OsvarinSDK_BuriedPointInfoManager::BaseCloseOrShowBuriedPointInfoPanel(bool isShow) {
    if (showBuriedPointInfoBtnObj) showBuriedPointInfoBtnObj->SetActive(!isShow);
}

void OsvarinSDK_BuriedPointInfoManager::ShowBuriedPointBtn(bool isShow) {
    SetFloatingButton(showBuriedPointInfoBtnObj, isShow, "点击打开埋点面板", 100,
                      &OsvarinSDK_BuriedPointInfoManager::ShowBuriedPointInfoPanel);
    // A button made while the panel is open must start hidden, as the panel hid only what existed
    // when it opened.
    BaseCloseOrShowBuriedPointInfoPanel(bool(OsvarinSDK_BuriedPointInfoPanel::instance));
    OsvarinSDK_GlobalValue::SetGameTestMode(isShow);
}

void OsvarinSDK_BuriedPointInfoManager::ShowLogBtn(bool isShow) {
    SetFloatingButton(showLogBtnObj, isShow, "点击打开Log面板", 160,
                      &OsvarinSDK_BuriedPointInfoManager::ShowLogInfoPanel);
}

void OsvarinSDK_BuriedPointInfoManager::SetFloatingButton(Ref<Node>& button, bool isShow, const char* caption,
                                                          float belowTop, Action action) {
    if (isShow == bool(button)) return;
    // The field is emptied before the node goes, so the next call sees that there is no button and
    // can make a new one.
    if (!isShow) return std::exchange(button, nullptr)->Destroy();

    const Ref<Label> label = GetNode().AddChild<Label>(caption);
    label->fontSize = 20;
    label->SetText(caption);
    label->SetScreenPosition(TopLeft() + Vec2(100, -belowTop));
    // The click area follows the caption's width. At 26 high, the buttons placed 100 and 160 below
    // the top do not overlap.
    label->collider = {.enabled = true, .size = Vec2(label->Width(), 26)};
    label->clicked.Subscribe(this, action);
    button = label;
}
