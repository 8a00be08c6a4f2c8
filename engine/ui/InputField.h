#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine {

// An editable text. It edits while focused (selected, clicked or submitted): printable characters
// come from Input::inputString(); Backspace, Delete, the arrows, Home and End, Return (ends the edit
// on single-line fields) and Escape (ends it and restores the text it started with) from key
// presses. Lengths and the caret count UTF-16 units, the unit of the character limits set on fields.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    using OnChangeEvent = Event<const std::string&>;
    using SubmitEvent = Event<const std::string&>;
    // (text so far, insertion index, character) -> the character to insert, or 0 to refuse it.
    using OnValidateInput = Delegate<char16_t(const std::u16string&, int, char16_t)>;

    InputField() = default;
    InputField(const InputField& other);

    std::string text() const;
    // Cut to characterLimit and filtered by the validation; raises onValueChanged when it changes.
    void SetText(const std::string& value) { SetTextInternal(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetTextInternal(value, false); }
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* value);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* value);
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int value);
    ContentType contentType() const { return contentType_; }
    // Sets the line type, input type and validation that go with the content type.
    void SetContentType(ContentType value);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType value);
    InputType inputType() const { return inputType_; }
    void SetInputType(InputType value);
    CharacterValidation characterValidation() const { return characterValidation_; }
    void SetCharacterValidation(CharacterValidation value);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    char16_t asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(char16_t value);
    bool multiLine() const { return lineType_ != LineType::SingleLine; }
    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int value);
    OnChangeEvent& onValueChanged() { return onValueChanged_; }
    SubmitEvent& onEndEdit() { return onEndEdit_; }
    const OnValidateInput& onValidateInput() const { return onValidateInput_; }
    void SetOnValidateInput(OnValidateInput value) { onValidateInput_ = std::move(value); }

    void ActivateInputField();
    void DeactivateInputField();
    // The built-in validation for one character.
    char16_t Validate(const std::u16string& text, int pos, char16_t ch) const;

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void DescribeFields(TypeBuilder<InputField>& type);

    void SetTextInternal(const std::string& value, bool sendCallback);
    void SetTextField(std::string value) { SetTextInternal(value, false); }
    void Insert(char16_t ch);
    void Backspace();
    void ForwardDelete();
    void UpdateLabel();
    void SendOnValueChanged();
    void EnforceContentType();

    std::u16string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    InputType inputType_ = InputType::Standard;
    CharacterValidation characterValidation_ = CharacterValidation::None;
    bool readOnly_ = false;
    char16_t asteriskChar_ = u'*';
    int caret_ = 0;
    bool focused_ = false;
    bool wasCanceled_ = false;
    std::u16string originalText_;
    OnChangeEvent onValueChanged_;
    SubmitEvent onEndEdit_;
    OnValidateInput onValidateInput_;
};

}  // namespace engine
