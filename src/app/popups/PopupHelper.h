#pragma once

#include "data/Enums.h"
#include "engine/Engine.h"

/// The base of most screens and popups: loading and closing, and buttons that dip when pressed.
class PopupHelper : public Component {
public:
    /// Where popups go unless told otherwise.
    static inline Ref<Node> PopupNest;
    /// The shade behind popups that ask for one; made when first needed.
    static inline Ref<Node> MainBlackout;

    /// The popup sets itself up when it starts. Absent if there is no such layout, or it cannot be built: then the
    /// screen that was being entered for it is left again. Each popup loaded so is one whose layout the start checks.
    template <Enums::Popups popup>
    static Ref<Node> LoadPopup(Ref<Node> nest = {}) {
        return LoadPopupAt(popup, Known<popup>::layout, std::move(nest));
    }

    /// Puts the popup at that edge of the screen; with `show`, it springs open over a blackout.
    void InitPopup(Pivot pivot, bool show);
    void CreateBlackout();
    /// Swells for a moment, then is removed, or only hidden.
    void QuitPopup(bool destroy = true);
    void QuitPopupInstant(bool destroy = true);
    /// Offers this component to run the press feedback of the scene's buttons. The first offer holds.
    void SetupHelper();

    /// Makes a node a button, in place of whatever it did before. With `autoButton` it is easier to hit and dips
    /// while pressed. `handler` is a method of `owner` or any callable.
    template <class Owner, class Handler>
    static void RegisterButton(NodeArg button, Owner* owner, Handler handler, bool autoButton = true) {
        PrepareButton(*button, autoButton);
        button->clicked.Subscribe(owner, std::move(handler));
    }

    static void AnimateButtonClick(NodeArg button);
    /// A flash and a punch, for a thing that has no face and shadow.
    static void AnimateButtonSimpleClick(NodeArg widget, float scale);
    static void AnimateButtonPress(NodeArg button);
    static void ToggleButtonPressed(NodeArg button, bool status);

private:
    static std::string LayoutOf(Enums::Popups popup);

    template <Enums::Popups popup>
    struct Known {
        static inline const std::string& layout = Layout::AddNamed(LayoutOf(popup));
    };

    static Ref<Node> LoadPopupAt(Enums::Popups popup, const std::string& path, Ref<Node> nest);

protected:
    /// A popup is loaded standing alone, and a layout that fails to build under it leaves it half made: it goes as
    /// one that could not be built does, and the screen that it was opened for is left again. A screen of the scene
    /// that stands alone answers in its own way.
    void OnPartUnbuilt() override;

    /// For one of this component's own methods.
    template <class Self>
    void RegisterButton(NodeArg button, void (Self::*method)(), bool autoButton = true) {
        RegisterButton(button, static_cast<Self*>(this), method, autoButton);
    }

private:
    static void PrepareButton(Node& button, bool autoButton);
    Sequence AnimatePopUp(bool intro, bool destroyOnOutro);

    static inline Ref<PopupHelper> instance;
    /// The screen that was being entered when the popup was loaded.
    std::optional<Enums::ScreenState> enteredFor;
};
