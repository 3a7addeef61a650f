#pragma once

#include "engine/Engine.h"

/// What every page of the shop and of the chests screen has: a frame that lights up and a title. A shop page also has
/// a booth with its keeper.
class ShopPanel : public Component {
public:
    ShopPanel();

    void ShowMode(bool isDark);
    /// The page has come to the middle.
    void Greet(bool isFirst, bool isDark);

    const Ref<Node> fader = Child("fader");
    const Ref<Node> border = Child("border");
    const Ref<Label> title = Child<Label>("ribbon/title");
    const Ref<Node> header = OptionalChild("header");
    const Ref<SpriteAnimation> worker = OptionalChild<SpriteAnimation>("worker");

private:
    static std::string WorkerFrames(std::string_view worker) { return std::string(worker) + "_worker_"; }

    Ref<Node> headerMover = OptionalChild("headerMover");
    // Each of these is a pair: light, dark.
    std::vector<Color> borderColors = Setting<std::vector<Color>>("borderColors");
    std::vector<std::string> titles = Setting<std::vector<std::string>>("titles");
    std::vector<std::string> workers = Setting<std::vector<std::string>>("workers", {});
};
