/*
 * Runs an editable text field: it filters incoming text, edits at a caret from keyboard input, and
 * mirrors the result to a label and a placeholder. Selecting, clicking or submitting starts an
 * editing session, which stores the text so Escape can restore it; deselecting, disabling, Enter
 * or Escape ends it. While focused, OnUpdateSelected turns keys into Insert, Backspace and
 * ForwardDelete. Text is held as UTF-16, so the caret and the character limit count code units,
 * and a surrogate pair takes two. Edits update the label before listeners are told.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Utf16.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
char16_t ToUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }
char16_t ToLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// The dot and @ are absent on purpose of the rules in Validate, which limit where or how often
// they may appear.
constexpr std::u16string_view kEmailSpecialCharacters = u"!#$%&'*+-/=?^_`{|}~";

}  // namespace

// Copies the text and settings only. The caret, focus, saved text, validation callback and event
// listeners keep their defaults, so the copy does not share the source's session or listeners.
InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      inputType_(other.inputType_),
      characterValidation_(other.characterValidation_),
      readOnly_(other.readOnly_),
      asteriskChar_(other.asteriskChar_) {}

std::string InputField::text() const { return utf16::FromUtf16(text_); }

void InputField::SetTextInternal(const std::string& value, bool sendCallback) {
    std::u16string input = utf16::ToUtf16(value);
    // Zero is the refusal value in validation, so it cannot also be a character of the text.
    std::erase(input, u'\0');
    if (lineType_ == LineType::SingleLine) std::erase_if(input, [](char16_t c) { return c == u'\n' || c == u'\t'; });
    std::u16string next;
    if (onValidateInput_ || characterValidation_ != CharacterValidation::None) {
        // Refused characters do not count against the limit.
        for (size_t i = 0; i < input.size(); ++i) {
            // Tested against what was accepted so far: with limit 3 and integer validation,
            // "1a2b3" still yields "123".
            if (characterLimit_ > 0 && next.size() >= static_cast<size_t>(characterLimit_)) break;
            // Characters are judged as if typed one after another at the end, so "1-2" under
            // integer validation becomes "12": the minus is no longer first.
            const int at = static_cast<int>(next.size());
            const char16_t c = onValidateInput_ ? onValidateInput_(next, at, input[i]) : Validate(next, at, input[i]);
            if (c != 0) next += c;
        }
    } else {
        next = characterLimit_ > 0 && input.size() > static_cast<size_t>(characterLimit_)
                   ? input.substr(0, static_cast<size_t>(characterLimit_))
                   : input;
    }
    // Setting the same text again neither refreshes the label nor notifies listeners.
    if (next == text_) return;
    text_ = std::move(next);
    // Shorter text must not leave the caret past the end, where Insert and the deletes would index
    // out of range. During editing the caret goes to the end instead.
    caret_ = std::min(caret_, static_cast<int>(text_.size()));
    if (focused_) caret_ = static_cast<int>(text_.size());
    UpdateLabel();
    // Sent last, so a listener sees the new text, caret and label.
    if (sendCallback) SendOnValueChanged();
}

void InputField::SetTextComponent(Text* value) {
    textComponent_ = value;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder_ = value;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int value) {
    // Zero means no limit, and negative values are treated the same.
    characterLimit_ = std::max(0, value);
    // Lowering the limit cuts text already present and tells listeners; raising it changes no
    // text.
    if (characterLimit_ > 0 && text_.size() > static_cast<size_t>(characterLimit_)) {
        text_.resize(static_cast<size_t>(characterLimit_));
        caret_ = std::min(caret_, characterLimit_);
        UpdateLabel();
        SendOnValueChanged();
    }
}

// Expands a content type into line type, input type and validation. It writes the fields directly,
// because the public setters would switch contentType_ to Custom. Standard and Autocorrected leave
// the line type alone, and Custom changes nothing.
void InputField::EnforceContentType() {
    switch (contentType_) {
        case ContentType::Standard:
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            inputType_ = InputType::AutoCorrect;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Standard;
            characterValidation_ = CharacterValidation::EmailAddress;
            break;
        case ContentType::Password:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Password;
            characterValidation_ = CharacterValidation::None;
            break;
        case ContentType::Pin:
            lineType_ = LineType::SingleLine;
            inputType_ = InputType::Password;
            characterValidation_ = CharacterValidation::Integer;
            break;
        case ContentType::Custom: break;
    }
}

void InputField::SetContentType(ContentType value) {
    contentType_ = value;
    EnforceContentType();
    // The new type may switch password masking on or off. The text itself is not validated again.
    UpdateLabel();
}

void InputField::SetLineType(LineType value) {
    lineType_ = value;
    // Standard and Autocorrected allow any line type, so they survive the change; the other
    // presets prescribe a single line and become Custom.
    if (contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected)
        contentType_ = ContentType::Custom;
}

void InputField::SetInputType(InputType value) {
    inputType_ = value;
    contentType_ = ContentType::Custom;
    // Masking depends on the input type, so the label is rebuilt.
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation value) {
    characterValidation_ = value;
    contentType_ = ContentType::Custom;
}

void InputField::SetAsteriskChar(char16_t value) {
    asteriskChar_ = value;
    UpdateLabel();
}

// Accepts out-of-range values, which lets the arrow keys pass caret - 1 or caret + 1 without
// checking the ends.
void InputField::SetCaretPosition(int value) { caret_ = std::clamp(value, 0, static_cast<int>(text_.size())); }

// Returns the character to insert, which may differ from ch (Name changes case), or 0 to refuse
// it. The text and position are those before insertion.
char16_t InputField::Validate(const std::u16string& text, int pos, char16_t ch) const {
    // An inactive or disabled field does not filter, so text set on it then is taken as it is.
    if (characterValidation_ == CharacterValidation::None || !isActiveAndEnabled()) return ch;
    const size_t at = static_cast<size_t>(std::clamp(pos, 0, static_cast<int>(text.size())));
    switch (characterValidation_) {
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            // Nothing may go in front of a leading minus: a 3 typed at the start of "-5" would
            // make "3-5".
            const bool cursorBeforeDash = at == 0 && !text.empty() && text[0] == u'-';
            if (cursorBeforeDash) return 0;
            if (IsDigit(ch)) return ch;
            // A second minus cannot get here, as the check above has already refused it.
            if (ch == u'-' && at == 0) return ch;
            if (ch == u'.' && characterValidation_ == CharacterValidation::Decimal &&
                text.find(u'.') == std::u16string::npos)
                return ch;
            return 0;
        }
        case CharacterValidation::Alphanumeric: return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
        case CharacterValidation::Name: {
            // The start of the text counts as following a space, so the first letter is raised and
            // a leading space is refused.
            const char16_t last = at > 0 ? text[at - 1] : u' ';
            // Each word gets one capital: "jOHN smith" typed in order becomes "John Smith".
            if (IsAsciiLetter(ch)) return last == u' ' ? ToUpper(ch) : ToLower(ch);
            // One apostrophe in the whole text, and not at the start of a word. The letter after
            // it is lowered, so "o'neil" becomes "O'neil".
            if (ch == u'\'') return last != u' ' && last != u'\'' && text.find(u'\'') == std::u16string::npos ? ch : 0;
            if (ch == u' ') return last != u' ' && last != u'\'' ? ch : 0;
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
            if (ch == u'@') return text.find(u'@') == std::u16string::npos ? ch : 0;
            if (kEmailSpecialCharacters.find(ch) != std::u16string_view::npos) return ch;
            if (ch == u'.') {
                // Both indexes are clamped to the final character, so adding a dot at the end of
                // "a." finds a dot and is refused.
                const char16_t last = !text.empty() ? text[std::min(at, text.size() - 1)] : u' ';
                const char16_t next = !text.empty() ? text[std::min(at + 1, text.size() - 1)] : u'\n';
                return last != u'.' && next != u'.' ? ch : 0;
            }
            return 0;
        }
        case CharacterValidation::None: break;
    }
    return ch;
}

void InputField::Insert(char16_t ch) {
    if (readOnly_) return;
    // A full field stops here, before the validation callback is asked.
    if (characterLimit_ > 0 && text_.size() >= static_cast<size_t>(characterLimit_)) return;
    // A callback replaces the built-in validation rather than adding to it, and may also
    // substitute another character.
    const char16_t accepted = onValidateInput_ ? onValidateInput_(text_, caret_, ch) : Validate(text_, caret_, ch);
    if (accepted == 0) return;
    text_.insert(text_.begin() + caret_, accepted);
    ++caret_;
    UpdateLabel();
    SendOnValueChanged();
}

void InputField::Backspace() {
    if (readOnly_ || caret_ <= 0) return;
    int from = caret_ - 1;
    // The unit before the caret is a low surrogate, so its partner goes too: with the caret at 2
    // after one emoji, units 0 and 1 are erased. Removing one alone would leave invalid UTF-16.
    if (from > 0 && text_[static_cast<size_t>(from)] >= 0xDC00 && text_[static_cast<size_t>(from)] <= 0xDFFF)
        --from;  // whole pair
    text_.erase(static_cast<size_t>(from), static_cast<size_t>(caret_ - from));
    caret_ = from;
    UpdateLabel();
    SendOnValueChanged();
}

void InputField::ForwardDelete() {
    if (readOnly_ || caret_ >= static_cast<int>(text_.size())) return;
    size_t count = 1;
    const char16_t c = text_[static_cast<size_t>(caret_)];
    // The mirror case: a high surrogate at the caret takes the following unit with it. The caret
    // stays, since the text after it moves up.
    if (c >= 0xD800 && c <= 0xDBFF && static_cast<size_t>(caret_) + 1 < text_.size()) count = 2;
    text_.erase(static_cast<size_t>(caret_), count);
    UpdateLabel();
    SendOnValueChanged();
}

void InputField::SendOnValueChanged() { onValueChanged_.Invoke(text()); }

// Pushes the text to the label and shows the placeholder only while the text is empty. Either
// component may be absent. Password masking affects the label alone; text_ keeps the real
// characters.
void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) {
        std::string shown;
        if (inputType_ == InputType::Password) {
            // One mask character per character, a surrogate pair counting once.
            size_t characters = 0;
            for (char16_t c : text_)
                if (c < 0xDC00 || c > 0xDFFF) ++characters;
            shown = utf16::FromUtf16(std::u16string(characters, asteriskChar_));
        } else {
            shown = text();
        }
        label->SetText(shown);
    }
    if (Graphic* hint = placeholder_.Get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // Returning when already focused matters: a second click would otherwise overwrite the saved
    // text and Escape would restore a half-edited value.
    if (!IsActive() || !IsInteractable() || focused_) return;
    focused_ = true;
    wasCanceled_ = false;
    originalText_ = text_;
    caret_ = static_cast<int>(text_.size());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before any listener runs, so a listener that ends editing again returns at the check
    // above and the end event is not repeated.
    focused_ = false;
    // Restores the text directly, without validation, since it was the field's own content when
    // editing began.
    if (wasCanceled_ && text_ != originalText_) {
        text_ = originalText_;
        caret_ = static_cast<int>(text_.size());
        UpdateLabel();
        SendOnValueChanged();
    }
    // Fires for a cancelled session too, with the restored text.
    onEndEdit_.Invoke(text());
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Ends the session, with its events, before the base handles the loss of selection.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    // A left click also resumes editing on a field that stayed selected after Enter.
    if (eventData.button() != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Must be set before the call, which reads it to decide whether to restore the text.
        wasCanceled_ = true;
        DeactivateInputField();
        eventData.Use();
        return;
    }
    // Editing keys are handled before typed characters, so both in one frame act in this order.
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Delete)) ForwardDelete();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::GetKeyDown(KeyCode::Home)) caret_ = 0;
    if (Input::GetKeyDown(KeyCode::End)) caret_ = static_cast<int>(text_.size());
    for (char16_t c : utf16::ToUtf16(Input::inputString())) {
        // Skips control characters such as backspace, carriage return and delete, which are
        // handled as keys instead. Tab is let through below for multi-line fields only.
        if (c >= 0x20 && c != 0x7F) Insert(c);
        if (c == u'\t' && multiLine()) Insert(c);
    }
    // Comes after the typed characters, so those of the same frame are in the text before the line
    // break or the end of editing.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        // Only MultiLineNewline takes a line break, still subject to the limit and validation;
        // SingleLine and MultiLineSubmit finish editing.
        if (lineType_ == LineType::MultiLineNewline) {
            Insert(u'\n');
        } else {
            DeactivateInputField();  // stays selected; editing starts again on the next click
        }
    }
    eventData.Use();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // The reflected fields are written without their setters, so the line, input and validation
    // settings are brought back in line with the content type here.
    EnforceContentType();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling a field in mid-edit still ends the session and sends the end event, before the
    // base is disabled.
    DeactivateInputField();
    Selectable::OnDisable();
}

// Text goes through a setter, while the rest bind straight to the members: writing them skips
// clamping, relabelling and the switch to Custom.
void DescribeFields(TypeBuilder<InputField>& type) {
    using I = InputField;
    type.Base<Selectable>()
        .Property("text", &I::text, &I::SetTextField)
        .Field("textComponent", &I::textComponent_)
        .Field("placeholder", &I::placeholder_)
        .Field("characterLimit", &I::characterLimit_)
        .Field("contentType", &I::contentType_)
        .Field("lineType", &I::lineType_)
        .Field("inputType", &I::inputType_)
        .Field("characterValidation", &I::characterValidation_)
        .Field("readOnly", &I::readOnly_)
        .Field("asteriskChar", &I::asteriskChar_);
}

}  // namespace engine

// The numbers must match the enum declaration, here and in the three enums that follow.
ENGINE_ENUM(engine::InputField::ContentType, "engine.InputField.ContentType",
            {{0, "Standard"},
             {1, "Autocorrected"},
             {2, "IntegerNumber"},
             {3, "DecimalNumber"},
             {4, "Alphanumeric"},
             {5, "Name"},
             {6, "EmailAddress"},
             {7, "Password"},
             {8, "Pin"},
             {9, "Custom"}});
ENGINE_ENUM(engine::InputField::InputType, "engine.InputField.InputType",
            {{0, "Standard"}, {1, "AutoCorrect"}, {2, "Password"}});
ENGINE_ENUM(engine::InputField::LineType, "engine.InputField.LineType",
            {{0, "SingleLine"}, {1, "MultiLineSubmit"}, {2, "MultiLineNewline"}});
ENGINE_ENUM(engine::InputField::CharacterValidation, "engine.InputField.CharacterValidation",
            {{0, "None"}, {1, "Integer"}, {2, "Decimal"}, {3, "Alphanumeric"}, {4, "Name"}, {5, "EmailAddress"}});
ENGINE_TYPE(engine::InputField, "engine.InputField") { engine::DescribeFields(type); }
