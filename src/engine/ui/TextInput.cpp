/*
 * Edits a label's text from the keyboard while `Focused` points to this field. Text is UTF-8 and
 * is added, counted and removed by whole letters, not bytes.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Clock.h"
#include "engine/scene/Layout.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

constexpr int kBlinkFrames = 30;
constexpr float kCaretGap = 3;

bool StartsLetter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; every other byte begins a letter.
    return (byte & 0xc0) != 0x80;
}

} // namespace

REGISTER_COMPONENT(TextInput);

TextInput::TextInput() {
    GetNode().collider.enabled = true;
    label->markup = false;
    label->maxLines = 1;
}

void TextInput::Update() {
    if (Input::WentDown() && Input::Selected() != &GetNode()) Blur();
    if (Focused == this) ReadKeyboard();

    // Read again here, as the enter key may just have ended the focus.
    const bool focused = Focused == this;
    if (placeholder) placeholder->SetActive(!focused && Text().empty());
    if (!caret) return;
    caret->SetActive(focused && Time::Frame() / kBlinkFrames % 2 == 0);
    caret->position.x = label->position.x + label->PrintedBox().max.x + kCaretGap;
}

void TextInput::ReadKeyboard() {
    // A copy, since `Text()` is a reference to text about to change. `changed` is raised at most
    // once per update.
    const std::string before = Text();
    Type(Input::TypedText());
    if (Input::KeyWentDown(Input::Key::Backspace)) Backspace();
    if (Text() != before) changed.Raise();

    if (!Input::KeyWentDown(Input::Key::Enter)) return;
    Blur();
    submitted.Raise();
}

void TextInput::Type(std::string_view typed) {
    while (!typed.empty()) {
        const std::string_view letter(typed.begin(), std::find_if(typed.begin() + 1, typed.end(), StartsLetter));
        // Each letter is judged alone: with `digitsOnly`, "a1b2" adds "12".
        if (Accepts(letter)) SetText(Text() + std::string(letter));
        typed.remove_prefix(letter.size());
    }
}

void TextInput::Backspace() {
    const auto last = std::find_if(Text().rbegin(), Text().rend(), StartsLetter);
    // `base() - 1` points at the letter's first byte, so all its bytes go.
    if (last != Text().rend()) SetText({Text().begin(), last.base() - 1});
}

void TextInput::Blur() {
    // Another field's focus is left alone.
    if (Focused == this) Focused = nullptr;
}

bool TextInput::Accepts(std::string_view letter) const {
    // Unsigned, or bytes above 127 could turn negative and pass for control characters.
    const auto first = static_cast<unsigned char>(letter.front());
    if (first < ' ' || (digitsOnly && !std::isdigit(first))) return false;
    return maxLength == 0 || std::count_if(Text().begin(), Text().end(), StartsLetter) < maxLength;
}

} // namespace engine
