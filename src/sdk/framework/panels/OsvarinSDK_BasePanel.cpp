/*
 * Takes a panel from showing to closing. `ShowMe` and `CloseMe` start the animations, and
 * `FinishShowing` or `FinishClosing` must follow, called by the tween, by a custom animation or
 * directly. Four flags record the stage and turn away repeated calls. A full-screen input layer
 * takes the taps while the window moves.
 */
#include "sdk/framework/panels/OsvarinSDK_BasePanel.h"

#include "sdk/framework/panels/OsvarinSDK_UIManager.h"

REGISTER_COMPONENT(OsvarinSDK_BasePanel);

namespace {

void CatchEveryTap(Node& node) {
    node.collider = {.enabled = true, .atAnyAlpha = true, .size = Screen::Bounds().Size()};
}

} // namespace

void OsvarinSDK_BasePanel::Wake() {
    if (blockInput) CatchEveryTap(GetNode());
    if (needInputLayer) ShowInputLayer();
    if (!bg || !touchBgClose) return;
    // Any alpha counts, so the background takes taps even where it is transparent.
    bg->collider.enabled = bg->collider.atAnyAlpha = true;
    bg->clicked.Subscribe(this, [this] { OsvarinSDK_UIManager::GetInstance()->HidePanel(panelKey); });
}

void OsvarinSDK_BasePanel::OnDestroy() {
    // A fresh copy may have taken the name while this one was closing.
    OsvarinSDK_UIManager& manager = *OsvarinSDK_UIManager::GetInstance();
    // The manager's entry is removed only if it is this very panel; otherwise the newer copy would
    // be lost from it.
    if (manager.GetPanel<OsvarinSDK_BasePanel>(panelKey) == this) manager.RemovePanel(panelKey);
}

void OsvarinSDK_BasePanel::ShowMe() {
    // `_isShowOver` stays set after closing, so a closed panel that was kept can't be shown again.
    if (_isShow || _isShowOver) return;
    _isShow = true;
    _isClose = _isCloseOver = false;
    SetActive(true);
    StopAnimations();
    // The setting runs to 255 and the fade to 1: 204 becomes 0.8.
    if (bg) Fade(bg, 0, bgOpacity / 255, showTime);
    window ? ShowWindow() : FinishShowing();
}

void OsvarinSDK_BasePanel::ShowWindow() {
    switch (popType) {
    case OsvarinSDK_PopType::Scale:
        window->SetScale(0);
        ScaleTo(window, _windowScale, showTime)
            .Ease(Ease::OutBack)
            .OnComplete(this, &OsvarinSDK_BasePanel::FinishShowing);
        break;
    case OsvarinSDK_PopType::Fade:
        Fade(window, 0, 1, showTime).OnComplete(this, &OsvarinSDK_BasePanel::FinishShowing);
        break;
    case OsvarinSDK_PopType::Custom: _customShow(); break;
    default: FinishShowing();
    }
}

void OsvarinSDK_BasePanel::FinishShowing() {
    _isShow = false;
    _isShowOver = true;
    onShow();
    // Lifts the block on taps that `Wake` or `CloseWindow` may have put up.
    if (_inputLayer) _inputLayer->SetActive(false);
}

void OsvarinSDK_BasePanel::CloseMe() {
    if (_isClose || _isCloseOver) return;
    _isClose = true;
    if (bg && closeTime > 0) FadeTo(bg, 0, closeTime);
    window ? CloseWindow() : FinishClosing();
}

void OsvarinSDK_BasePanel::CloseWindow() {
    ShowInputLayer();
    switch (popType) {
    case OsvarinSDK_PopType::Scale:
        FadeTo(window, 0, closeTime).Ease(Ease::Linear);
        // Of the two tweens only this one reports the end, so `FinishClosing` runs once.
        ScaleTo(window, 0, closeTime).Ease(Ease::InBack).OnComplete(this, &OsvarinSDK_BasePanel::FinishClosing);
        break;
    case OsvarinSDK_PopType::Fade:
        FadeTo(window, 0, closeTime).OnComplete(this, &OsvarinSDK_BasePanel::FinishClosing);
        break;
    case OsvarinSDK_PopType::Custom: _customClose(); break;
    default: FinishClosing();
    }
}

void OsvarinSDK_BasePanel::FinishClosing() {
    _isClose = false;
    _isCloseOver = true;
    onClose();
    // The background's fade has no completion of its own and may still be running when the window
    // is done.
    StopAnimations();
    // Comes last, after `onClose` has told the listener.
    if (needCleanAfterClose) Destroy();
}

void OsvarinSDK_BasePanel::onClose() {
    if (closeEvent) closeEvent();
}

void OsvarinSDK_BasePanel::ShowInputLayer() {
    // The layer is made on first need, so a panel without `needInputLayer` still gets one when its
    // window closes.
    if (!_inputLayer) CatchEveryTap(*(_inputLayer = GetNode().AddChild("_inputLayer")));
    _inputLayer->SetActive(true);
}

void OsvarinSDK_BasePanel::StopAnimations() {
    if (bg) Tweens::Kill(bg);
    if (window) Tweens::Kill(window);
}
