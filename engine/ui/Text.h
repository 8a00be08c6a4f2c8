#pragma once

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextInfo.h"
#include "engine/ui/UIInterfaces.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// A text label. With rich text on, the markup tags b, i, size, color, material and quad style the
// text and are not shown; visibleText() is what a player reads.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    virtual void SetText(const std::string& value) {
        if (value != text_) havePropertiesChanged_ = true;
        text_ = value;
    }
    // A new colour is laid out again, as the mesh's vertex colours start from it.
    void SetColor(Color value) override {
        if (!(value == color())) {
            havePropertiesChanged_ = true;
            laidOutSize_ = -1;
        }
        MaskableGraphic::SetColor(value);
    }
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(const std::shared_ptr<Font>& value) { font_ = value; }
    // The font's name, or "" without a font.
    std::string fontName() const { return font_ ? font_->name : std::string(); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value) {
        if (value != fontSize_) havePropertiesChanged_ = true;
        fontSize_ = value;
    }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value) { fontStyle_ = value; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value) { lineSpacing_ = value; }
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value) { supportRichText_ = value; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value) { alignment_ = value; }
    bool alignByGeometry() const { return alignByGeometry_; }
    void SetAlignByGeometry(bool value) { alignByGeometry_ = value; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { horizontalOverflow_ = value; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode value) { verticalOverflow_ = value; }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool value) { resizeTextForBestFit_ = value; }
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int value) { resizeTextMinSize_ = value; }
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int value) { resizeTextMaxSize_ = value; }

    // The text without its markup when rich text is on.
    std::string visibleText() const { return supportRichText_ ? StripRichText(text_) : text_; }
    // Removes well-formed rich-text tags (<b>, <i>, <size=..>, <color=..>, <material=..>, their
    // closing tags, <quad ../>); anything else between angle brackets stays as text.
    static std::string StripRichText(std::string_view text);

    const VertexGradient& colorGradient() const { return colorGradient_; }
    void SetColorGradient(const VertexGradient& value) { colorGradient_ = value; }

    // The mesh: laid out again when the text or the size changed since the last layout, else as
    // the effects left it. Effects change it in place and then push it with UpdateVertexData.
    const TextInfo& textInfo() const;
    TextInfo& mutableTextInfo() {
        textInfo();
        return textInfo_;
    }
    // Lays the mesh out again from the text, discarding what effects changed.
    void ForceMeshUpdate() { LayOut(); }
    // Hands the changed vertices and colours to the canvas; counted, as nothing is drawn here.
    void UpdateVertexData() { ++vertexDataUpdates_; }
    int vertexDataUpdates() const { return vertexDataUpdates_; }
    // Set when the text or the size changes (or by an effect that wants a rebuild); cleared by a
    // layout.
    bool havePropertiesChanged() const { return havePropertiesChanged_; }
    void SetHavePropertiesChanged(bool value) { havePropertiesChanged_ = value; }

    // Headless metrics: every character is half the font size wide; a line is the font's line
    // height scaled to fontSize, times lineSpacing.
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

private:
    void LayOut() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    VertexGradient colorGradient_;
    mutable TextInfo textInfo_;
    mutable std::string laidOutText_;
    mutable int laidOutSize_ = -1;
    mutable bool havePropertiesChanged_ = true;
    int vertexDataUpdates_ = 0;
};

}  // namespace engine
