#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace engine {

/// A one-line field. A tap gives it the keyboard, and a tap elsewhere takes that away. Its node holds a label named
/// "value" and may hold a "placeholder", shown while the field is empty and idle, and a "caret".
class TextInput : public Component {
public:
    /// The field that has the keyboard.
    static inline Ref<TextInput> Focused;

    /// In letters; 0 for any number.
    int maxLength = Setting("maxLength", 0);
    bool digitsOnly = Setting("digitsOnly", false);

    /// The player changed the text.
    Signal<> changed;
    /// The player pressed the enter key.
    Signal<> submitted;

    TextInput();

    const std::string& Text() const { return label->Text(); }
    void SetText(std::string text) { label->SetText(std::move(text)); }

private:
    void CopySettings(const Component& original) override {
        Keep(original, &TextInput::maxLength, &TextInput::digitsOnly);
    }
    void OnClick() override { Focused = this; }
    void OnDisable() override { Blur(); }
    void Update() override;

    void ReadKeyboard();
    void Type(std::string_view typed);
    void Backspace();
    void Blur();
    bool Accepts(std::string_view letter) const;

    Ref<Label> label = Child<Label>("value");
    Ref<Node> placeholder = OptionalChild("placeholder");
    Ref<Node> caret = OptionalChild("caret");
};

} // namespace engine
