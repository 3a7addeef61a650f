#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Sizes and moves its "thumb" along its own box to show where a scroll view stands. It takes no input, and cannot be
/// seen while there is nothing to scroll.
class ScrollBar : public Component {
    void Start() override;
    void LateUpdate() override;

    /// The nearest node of that name beside this one.
    std::string viewName = Setting<std::string>("view");
    Ref<Node> thumb = Child("thumb");
    Ref<ScrollView> view;
};

} // namespace engine
