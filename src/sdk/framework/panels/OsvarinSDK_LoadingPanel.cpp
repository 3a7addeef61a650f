/*
 * Shows the overlay and counts towards hiding it: the least time adds one, the request to hide
 * another. `Update` adds up the time shown and hides the panel at `totleTime`, whatever the count.
 */
#include "sdk/framework/panels/OsvarinSDK_LoadingPanel.h"

REGISTER_COMPONENT(OsvarinSDK_LoadingPanel);

void OsvarinSDK_LoadingPanel::showLoading() {
    _finishedStemp = 0;
    After(lessShowTime, [this] { loadOver(); });
    GetNode().position = {};
    GetNode().SetScale(1);
    SetActive(true);
    isShow = true;
    showAni();
}

void OsvarinSDK_LoadingPanel::showAni() {
    // A second showing would otherwise leave two sequences typing into one label.
    sequence.Stop();
    if (!animationText.empty()) sequence = Run(TypeText());
}

Sequence OsvarinSDK_LoadingPanel::TypeText() {
    const auto continuesLetter = [](char byte) { return (byte & 0xC0) == 0x80; };
    for (size_t typed = 1;; typed = typed % animationText.size() + 1) {
        // Skips lengths that would cut a UTF-8 letter in two. For a two-byte letter, length 1
        // finds a continuation byte and is skipped; length 2 finds the string's closing null and
        // is shown.
        if (continuesLetter(animationText[typed])) continue;
        txt->SetText(animationText.substr(0, typed));
        co_await Seconds(0.3f);
    }
}

void OsvarinSDK_LoadingPanel::hideLoading() {
    isShow = false;
    time = 0;
    SetActive(false);
}

void OsvarinSDK_LoadingPanel::SetFinishedStemp(int value) {
    _finishedStemp = value;
    if (value > 1) hideLoading();
}

void OsvarinSDK_LoadingPanel::Update() {
    if (isShow) time += Time::Delta;
    if (time >= totleTime) hideLoading();
    icon->rotation += 1;
}
