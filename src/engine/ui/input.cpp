/*
 * Edits a text in place and shows it through a label in the field's tree. Update hands input
 * events to the Edit overloads while the field has the focus, and changes to the text pass through
 * Store, which filters the added characters, places the caret and calls Show. The caret is held as
 * the number of characters after it, and a composition stays apart from the stored text until it
 * is committed or the focus goes.
 */
#include "engine/ui/input.h"

#include "engine/platform/user_input.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"

namespace halcyra {
namespace {

constexpr float kPlaceholderAlpha = 0.4f;
constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
// Lies above the space, so the test against control characters below it does not catch this one.
constexpr char32_t kDeleteCharacter = 0x7F;

}  // namespace

HALCYRA_COMPONENT(Input);

void Input::Describe(Type<Input>& type) {
    type.Base<Sprite>();
    type.Field("text", &Input::text_);
    type.Field("placeholder", &Input::placeholder_);
    type.Field("limit", &Input::limit_);
    type.Field("digits", &Input::digits_);
    type.Field("onChange", &Input::onChange);
    type.Field("onSubmit", &Input::onSubmit);
    type.Field("onFocus", &Input::onFocus);
}

// An equal text returns early and leaves the caret and any composition alone. A new one passes the
// same filter and limit as typing, and puts the caret at its end.
void Input::SetText(std::string_view text) {
    if (text == text_) return;
    composition_.clear();
    Store({}, ToUtf32(text), {});
}

void Input::SetPlaceholder(std::string_view text) {
    placeholder_ = text;
    Show();
}

// The callers use the result unchecked, so the field's tree must hold a label.
Ref<Label> Input::GetLabel() const {
    return GetNode().GetInTree<Label>(Node::Search::All);
}

bool Input::HasFocus() const {
    return Interface::instance->Focused().Get() == this;
}

void Input::Focus() {
    if (HasFocus()) return;
    // The other field goes first, so that its open composition is stored before this one takes
    // over.
    if (const Ref<Input> previous = Interface::instance->Focused()) previous->Unfocus();
    Interface::instance->SetFocused(this);
    Show();
    onFocus.Fire(GetNode());
}

void Input::Unfocus() {
    if (!HasFocus()) return;
    Interface::instance->SetFocused(nullptr);
    // The composition is emptied before Insert runs, or Show would display it a second time beside
    // the stored text. The focus is already gone by then, so an empty field gets its placeholder
    // back.
    Insert(std::exchange(composition_, {}));
}

// The tap that gives the field the focus puts the caret after the text, to go on typing; a tap in a field that has
// it already puts the caret between the characters nearest the tap.
void Input::OnPress(const Pointer& pointer) {
    const bool hadFocus = HasFocus();
    Focus();
    if (hadFocus) {
        const Ref<Label> label = GetLabel();
        const Mat4 toWorld = label->GetNode().WorldMatrix();
        const auto count = static_cast<int>(ToUtf32(text_).size());
        int before = 0;
        // Counts the characters whose centre lies left of the tap. If that is 2 of 5, the caret
        // goes after the second and afterCaret_ becomes 3.
        while (before < count && label->CharacterRect(before).Transformed(toWorld).Center().x < pointer.position.x)
            ++before;
        afterCaret_ = count - before;
    } else {
        afterCaret_ = 0;
    }
    Show();
    Sprite::OnPress(pointer);
}

void Input::PaintOver(Painter& painter) {
    if (!HasFocus()) return;
    const Ref<Label> label = GetLabel();
    // Character rectangles are in the label's space, not in that of the field's node.
    painter.SetTransform(label->GetNode().WorldMatrix());
    const Rect caret = label->CharacterRect(CaretInLabel());
    if (!composition_.empty()) {
        // The composition ends at the caret, so its first character lies its own length before it;
        // the line runs beneath from there.
        const Rect first = label->CharacterRect(CaretInLabel() - static_cast<int>(ToUtf32(composition_).size()));
        PaintSolid(painter, {first.min, caret.min + Vec2(0, kCaretWidth)}, label->GetColor());
    }
    if (Wrap(blinkTime_, kBlinkSeconds) < kBlinkSeconds / 2) {
        PaintSolid(painter, {caret.min, {caret.min.x + kCaretWidth, caret.max.y}}, label->GetColor());
    }
    Window::instance->SetTextCursor(Canvas::ToPixels(caret.Transformed(label->GetNode().WorldMatrix()).min));
}

void Input::OnBuilt() {
    Sprite::OnBuilt();
    Show();
}

void Input::Update() {
    blinkTime_ += Time::RealDelta();
    for (const InputEvent& event : UserInput::instance->Edits()) {
        // Asked again for each event, since Escape or a handler may take the focus away midway;
        // the remaining events are then dropped.
        if (!HasFocus()) return;
        if (const auto* key = std::get_if<KeyEvent>(&event)) Edit(*key);
        if (const auto* text = std::get_if<TextEvent>(&event)) Edit(*text);
    }
}

// While a syllable is being composed, the keys belong to the input method.
void Input::Edit(const KeyEvent& event) {
    if (event.key == Key::Escape) return Unfocus();
    if (!composition_.empty()) return;
    const std::u32string text = ToUtf32(text_);
    // afterCaret_ must not exceed the text's length, as this unsigned subtraction would wrap.
    const size_t caret = text.size() - afterCaret_;
    switch (event.key) {
        case Key::Enter: return onSubmit.Fire(GetNode(), text_);
        // With "abcd" and one character after the caret, caret is 3, and "ab" and "d" remain. At
        // the start nothing is removed.
        case Key::Backspace: return Store(text.substr(0, caret - (caret > 0 ? 1 : 0)), {}, text.substr(caret));
        // The min keeps the start within the text when the caret is at its end, as substr throws
        // beyond that.
        case Key::Delete: return Store(text.substr(0, caret), {}, text.substr(std::min(caret + 1, text.size())));
        case Key::Left: afterCaret_ = std::min(afterCaret_ + 1, text.size()); break;
        case Key::Right: afterCaret_ -= afterCaret_ > 0 ? 1 : 0; break;
        case Key::Home: afterCaret_ = text.size(); break;
        case Key::End: afterCaret_ = 0; break;
        default: break;
    }
    Show();
}

void Input::Edit(const TextEvent& event) {
    composition_ = event.isComposing ? event.text : "";
    // While composing, the empty insertion leaves the text as it is and only has Show display the
    // new composition.
    Insert(event.isComposing ? "" : event.text);
}

void Input::Insert(std::string_view text) {
    const std::u32string present = ToUtf32(text_);
    const size_t caret = present.size() - afterCaret_;
    Store(present.substr(0, caret), ToUtf32(text), present.substr(caret));
}

// Only `added` is filtered and cut to the limit; the parts around it are kept whole. Their length
// is counted first, in UTF-16 units, so that an insertion in the middle cannot push out the tail.
void Input::Store(std::u32string_view before, std::u32string_view added, std::u32string_view after) {
    std::string text = ToUtf8(before);
    const std::string tail = ToUtf8(after);
    int length = Utf16Length(text) + Utf16Length(tail);
    for (const char32_t code : added) {
        const bool isTaken = digits_ ? code >= U'0' && code <= U'9' : code >= U' ' && code != kDeleteCharacter;
        if (!isTaken) continue;
        const std::string character = ToUtf8(std::u32string_view(&code, 1));
        length += Utf16Length(character);
        // With a limit of 5 and 4 units present, a character of two units makes 6: it is dropped,
        // and so is everything after it.
        if (limit_ > 0 && length > limit_) break;
        text += character;
    }
    text += tail;

    const bool changed = text != text_;
    text_ = std::move(text);
    // Must be set before Show, which uses it to place the composition and the caret.
    afterCaret_ = after.size();
    Show();
    // Comes last, when text, caret and label agree. An edit that leaves the text the same sends
    // nothing.
    if (changed) notice_.Send(onChange, *this, text_);
}

void Input::Show() {
    const Ref<Label> label = GetLabel();
    std::u32string shown = ToUtf32(text_);
    shown.insert(shown.size() - afterCaret_, ToUtf32(composition_));
    const bool showsPlaceholder = shown.empty() && !HasFocus();
    label->SetText(showsPlaceholder ? placeholder_ : ToUtf8(shown));
    label->SetAlpha(showsPlaceholder ? kPlaceholderAlpha : 1);
    label->Reveal(HasFocus() ? CaretInLabel() : 0);
    // Restarts the blink, so that the caret is visible right after each edit or move.
    blinkTime_ = 0;
}

int Input::CaretInLabel() const {
    // The label's count includes the composition: "abc" with two composed characters and one after
    // the caret gives 5 - 1 = 4, just behind the composition.
    return GetLabel()->CharacterCount() - static_cast<int>(afterCaret_);
}

}  // namespace halcyra
