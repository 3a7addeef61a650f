#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A tick box or switch. A tap on its node turns it over; the child "on" shows while it is on, and "off", if there
/// is one, while it is not.
class Toggle : public Component {
public:
    Toggle() { Show(); }

    bool IsOn() const { return on; }
    /// Raises `changed` if it did.
    void SetOn(bool value);

    Signal<bool> changed;

private:
    void CopySettings(const Component& original) override { Keep(original, &Toggle::on); }
    void OnClick() override { SetOn(!on); }
    void Show();

    bool on = Setting("on", false);
    Ref<Node> onLook = Child("on");
    Ref<Node> offLook = OptionalChild("off");
};

} // namespace engine
