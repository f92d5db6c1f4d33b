// A field for one line of typed text, which it shows in the first label below it.
#pragma once

#include "engine/ui/change_notice.h"
#include "engine/ui/sprite.h"

namespace halcyra {

class Label;
struct KeyEvent;
struct TextEvent;

class Input : public Sprite {
public:
    static void Describe(Type<Input>& type);
    Input() { SetTouchable(true); }

    // Without a syllable that is still being composed.
    const std::string& Text() const { return text_; }
    // Drops what the field does not take, and what is beyond its limit.
    void SetText(std::string_view text);
    // In UTF-16 units; 0 for none.
    int Limit() const { return limit_; }
    void SetLimit(int limit) { limit_ = limit; }
    void SetPlaceholder(std::string_view text);
    Ref<Label> GetLabel() const;

    // One field at a time has the keyboard. Losing it accepts an unfinished syllable.
    bool HasFocus() const;
    void Focus();
    void Unfocus();

    void OnPress(const Pointer& pointer) override;
    void PaintOver(Painter& painter) override;

    // Both offer the text. Enter submits.
    Action onChange;
    Action onSubmit;
    // When the field takes the keyboard.
    Action onFocus;

protected:
    void OnBuilt() override;
    // When it was built, the label had no width yet to place the text in.
    void OnStart() override { Show(); }
    void Update() override;
    void OnHide() override { Unfocus(); }

private:
    void Edit(const KeyEvent& event);
    void Edit(const TextEvent& event);
    void Insert(std::string_view text);
    void Store(std::u32string_view before, std::u32string_view added, std::u32string_view after);
    void Show();
    int CaretInLabel() const;

    std::string text_;
    std::string placeholder_;
    int limit_ = 0;
    bool digits_ = false;

    std::string composition_;
    size_t afterCaret_ = 0;  // The characters to the right of the caret.
    float blinkTime_ = 0;
    ChangeNotice notice_;
};

}  // namespace halcyra
