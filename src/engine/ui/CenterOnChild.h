#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Makes the scroll view listed before it come to rest with one of its active children in the middle: a pager.
class CenterOnChild : public Component {
public:
    /// Glides there. `centred` is raised at once if this is another child than before.
    void CenterOn(NodeArg child);
    /// The same without the glide.
    void JumpTo(NodeArg child);
    /// To the child nearest the middle.
    void Recenter();
    /// To the neighbour that comes in when the content moves that way.
    void TurnPage(float direction);
    Ref<Node> Centred() const { return current; }

    Signal<Ref<Node>> centred;
    float springStrength = Setting("spring", 10.0f);
    const Ref<ScrollView> view = Own<ScrollView>();

private:
    void CopySettings(const Component& original) override { Keep(original, &CenterOnChild::springStrength); }
    void Wake() override;
    void SettleAfterDrag();
    Ref<Node> Nearest(float offset, float side = 0) const;

    Ref<Node> current;
};

} // namespace engine
