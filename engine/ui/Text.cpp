/*
 * Turns a label's string into what is shown, a mesh of character quads and preferred sizes. Markup
 * is removed first by splitting the string into segments and pairing opening with closing tags;
 * layout and both measurements then work on that visible text. The mesh is a cache held in mutable
 * fields: textInfo() rebuilds it when the recorded text or size no longer matches, and otherwise
 * returns it with any changes effects made. The end of the code registers the enums and the
 * label's properties for reflection.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Utf16.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// A run of plain text or one whole tag. The text view points into the string being stripped, so a
// segment must not outlive it.
struct Segment {
    std::string_view text;
    std::string_view tag;  // the tag's name for a recognised tag, else empty
    bool closing = false;
    bool strip = false;
};

bool IsPairedTag(std::string_view name) {
    return name == "b" || name == "i" || name == "size" || name == "color" || name == "material";
}

// Reads a tag at the start of `rest` ("<name>", "<name=value>", "</name>", "<quad .../>").
bool ReadTag(std::string_view rest, Segment& segment) {
    const size_t end = rest.find('>');
    if (end == std::string_view::npos) return false;
    std::string_view inside = rest.substr(1, end - 1);
    segment.text = rest.substr(0, end + 1);
    // The character after "quad" is checked so that a longer word such as <quadrant> stays text. A
    // quad has no closing tag, so it is marked for removal at once instead of waiting for a
    // partner.
    if (inside.starts_with("quad") && (inside.size() == 4 || inside[4] == ' ' || inside[4] == '/')) {
        segment.tag = "quad";
        segment.strip = true;
        return true;
    }
    segment.closing = inside.starts_with('/');
    if (segment.closing) inside.remove_prefix(1);
    const size_t equals = inside.find('=');
    std::string_view name = inside.substr(0, equals);
    if (!IsPairedTag(name)) return false;
    if (segment.closing && equals != std::string_view::npos) return false;
    if (!segment.closing && (name == "b" || name == "i") && equals != std::string_view::npos) return false;
    // size, color and material need a value that is not empty: <size=20> passes, while <size> and
    // <size=> stay as text.
    if (!segment.closing && name != "b" && name != "i" &&
        (equals == std::string_view::npos || equals + 1 == inside.size()))
        return false;
    segment.tag = name;
    return true;
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10; the two bytes
// C3 A9 count as one.
size_t CodePoints(std::string_view s) {
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// Only the innermost open tag can be closed, and a tag without its partner stays visible. In
// "<b><i>x</b></i>" the </b> meets an open i and is kept, then </i> pairs with <i>, which leaves
// "<b>x</b>".
std::string Text::StripRichText(std::string_view text) {
    std::vector<Segment> pieces;
    std::vector<size_t> open;  // indices of opening tags not yet closed
    size_t plainStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        Segment tag;
        if (!ReadTag(text.substr(i), tag)) continue;
        if (i > plainStart) pieces.push_back(Segment{text.substr(plainStart, i - plainStart), {}, false, false});
        if (!tag.strip) {
            if (!tag.closing) {
                // The tag's own index, as it is pushed below and the plain text before it is
                // already in. Indices stay valid when the vector grows, where pointers would not.
                open.push_back(pieces.size());
            } else if (!open.empty() && pieces[open.back()].tag == tag.tag) {
                pieces[open.back()].strip = true;
                tag.strip = true;
                open.pop_back();
            }
        }
        pieces.push_back(tag);
        // Stops on the '>' because the loop adds one more. For "<b>hi</b>" i becomes 2 and
        // plainStart 3, so "hi" is taken when the next '<' is met at 5.
        i += tag.text.size() - 1;
        plainStart = i + 1;
    }
    if (plainStart < text.size()) pieces.push_back(Segment{text.substr(plainStart), {}, false, false});
    std::string out;
    out.reserve(text.size());
    for (const Segment& p : pieces)
        if (!p.strip) out += p.text;
    return out;
}

const TextInfo& Text::textInfo() const {
    // laidOutSize_ starts at -1 and SetColor puts it back there, so a label with an ordinary font
    // size is laid out on its first read and after a colour change, even if its text is the same.
    if (laidOutSize_ != fontSize_ || laidOutText_ != text_) LayOut();
    return textInfo_;
}

// Places characters on a fixed grid with y growing upwards. At size 20 and lineSpacing 1, "ab\nc"
// puts a at x 0, b at x 10 and c at x 0 on baseline -20, giving bounds (0, -20) to (20, 20).
void Text::LayOut() const {
    // Every character is half the font size wide and a line is the font size high, as the
    // headless metrics measure.
    const std::string shown = visibleText();
    const float width = static_cast<float>(fontSize_) * 0.5f;
    const float height = static_cast<float>(fontSize_);
    const float lineHeight = height * lineSpacing_;
    const Color32 tint = ToColor32(color());
    textInfo_.characterInfo.clear();
    textInfo_.boundsMin = {0, 0};
    textInfo_.boundsMax = {0, 0};
    // Lets the first visible character replace the zero bounds; merging with them would stretch
    // the box to the origin when the text starts with spaces.
    bool anyVisible = false;
    int column = 0;
    int line = 0;
    for (size_t at = 0; at < shown.size();) {
        TextCharacterInfo info;
        // Moves `at` past the decoded character, which is why the loop header has no increment.
        info.character = utf16::DecodeNext(shown, at);
        info.isVisible = info.character != U' ' && info.character != U'\n' && info.character != U'\t';
        info.baseLine = -static_cast<float>(line) * lineHeight;
        const float left = static_cast<float>(column) * width;
        info.vertices = {Vector3{left, info.baseLine, 0}, Vector3{left, info.baseLine + height, 0},
                         Vector3{left + width, info.baseLine + height, 0}, Vector3{left + width, info.baseLine, 0}};
        info.colors.fill(tint);
        if (info.isVisible) {
            const Vector2 low{left, info.baseLine};
            const Vector2 high{left + width, info.baseLine + height};
            textInfo_.boundsMin =
                anyVisible ? Vector2{std::min(textInfo_.boundsMin.x, low.x), std::min(textInfo_.boundsMin.y, low.y)}
                           : low;
            textInfo_.boundsMax =
                anyVisible ? Vector2{std::max(textInfo_.boundsMax.x, high.x), std::max(textInfo_.boundsMax.y, high.y)}
                           : high;
            anyVisible = true;
        }
        // Spaces and line breaks get an entry too, so indices count every character of the visible
        // text.
        textInfo_.characterInfo.push_back(info);
        if (info.character == U'\n') {
            column = 0;
            ++line;
        } else {
            ++column;
        }
    }
    // Records the raw text with its markup, because textInfo() compares against text_.
    laidOutText_ = text_;
    laidOutSize_ = fontSize_;
    havePropertiesChanged_ = false;
}

float Text::preferredWidth() const {
    const std::string shown = visibleText();
    size_t widest = 0;
    size_t start = 0;
    // The <= lets an empty string or an empty last line through as a line of width 0. "abc\nde" at
    // size 20 measures 3 * 20 * 0.5 = 30.
    while (start <= shown.size()) {
        size_t end = shown.find('\n', start);
        if (end == std::string::npos) end = shown.size();
        widest = std::max(widest, CodePoints(std::string_view(shown).substr(start, end - start)));
        start = end + 1;
    }
    return static_cast<float>(widest) * static_cast<float>(fontSize_) * 0.5f;
}

float Text::preferredHeight() const {
    const std::string shown = visibleText();
    // Without this, empty text would count as one line, since lines are line breaks plus one.
    if (shown.empty()) return 0;
    const float lines = static_cast<float>(std::count(shown.begin(), shown.end(), '\n') + 1);
    float lineHeight = static_cast<float>(fontSize_);
    // A font size of zero would divide by zero, so the plain font size is kept then. A font with
    // lineHeight 24 at size 20, shown at size 10, gives 12 per line.
    if (font_ && font_->fontSize > 0)
        lineHeight = font_->lineHeight * static_cast<float>(fontSize_) / static_cast<float>(font_->fontSize);
    return lines * lineHeight * lineSpacing_;
}

}  // namespace engine

ENGINE_ENUM(engine::FontStyle, "engine.FontStyle", {{0, "Normal"}, {1, "Bold"}, {2, "Italic"}, {3, "BoldAndItalic"}});
ENGINE_ENUM(engine::HorizontalWrapMode, "engine.HorizontalWrapMode", {{0, "Wrap"}, {1, "Overflow"}});
ENGINE_ENUM(engine::VerticalWrapMode, "engine.VerticalWrapMode", {{0, "Truncate"}, {1, "Overflow"}});
// Numbered row by row: value / 3 is the row and value % 3 the column, so 5 is the middle row,
// right.
ENGINE_ENUM(engine::TextAnchor, "engine.TextAnchor",
            {{0, "UpperLeft"},
             {1, "UpperCenter"},
             {2, "UpperRight"},
             {3, "MiddleLeft"},
             {4, "MiddleCenter"},
             {5, "MiddleRight"},
             {6, "LowerLeft"},
             {7, "LowerCenter"},
             {8, "LowerRight"}});

// Registers setters instead of fields, so a text or fontSize written through reflection also marks
// the properties as changed.
ENGINE_TYPE(engine::Text, "engine.Text") {
    using T = engine::Text;
    type.Base<engine::MaskableGraphic>()
        .Property("text", &T::text, &T::SetText)
        .Property("font", &T::font, &T::SetFont)
        .Property("fontSize", &T::fontSize, &T::SetFontSize)
        .Property("fontStyle", &T::fontStyle, &T::SetFontStyle)
        .Property("lineSpacing", &T::lineSpacing, &T::SetLineSpacing)
        .Property("supportRichText", &T::supportRichText, &T::SetSupportRichText)
        .Property("alignment", &T::alignment, &T::SetAlignment)
        .Property("alignByGeometry", &T::alignByGeometry, &T::SetAlignByGeometry)
        .Property("horizontalOverflow", &T::horizontalOverflow, &T::SetHorizontalOverflow)
        .Property("verticalOverflow", &T::verticalOverflow, &T::SetVerticalOverflow)
        .Property("resizeTextForBestFit", &T::resizeTextForBestFit, &T::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &T::resizeTextMinSize, &T::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &T::resizeTextMaxSize, &T::SetResizeTextMaxSize);
}
