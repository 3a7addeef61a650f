#pragma once

#include "engine/Engine.h"

/// The strip that slides down from the top edge with a short message, in the lobby and in battle alike.
class UI_MessageBanner : public Component {
public:
    static inline Ref<UI_MessageBanner> Instance;

    void Show(std::string text, bool isError);
    /// Shows it on this scene's banner, or on the next scene's when this one has none.
    static void Tell(std::string text, bool isError);

private:
    struct Message {
        std::string text;
        bool isError = false;
    };

    void Wake() override;
    void Start() override;
    void OnDestroy() override;
    Sequence SlideThrough();

    /// Told while no banner was there to show it.
    static inline std::optional<Message> waiting;

    Ref<Node> mover = Child("messageMover");
    Ref<Sprite> background = Child<Sprite>("messagerBg");
    Ref<Label> label = Child<Label>("messagerLabel");
    SequenceHandle sliding;
    /// What shows, until it has slid away again.
    std::optional<Message> shown;
};
