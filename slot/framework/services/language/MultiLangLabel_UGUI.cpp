/*
 * Refreshes a canvas label's material and text on a language change, turning two written forms of
 * a line break into real ones.
 */
#include "slot/framework/services/language/MultiLangLabel_UGUI.h"

#include "slot/framework/services/language/MultiLangFields.h"

#include <string>
#include <string_view>

namespace Korvane {

namespace {

// Written as a copy rather than in-place replaces, which GCC's overlap check misreads once inlined.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        // Copies the stretch before the match, then the replacement. For "a<br>b" that is "a" and
        // a newline; `start` becomes 5 and the tail "b" follows after the loop. An empty `from`
        // would never advance.
        out.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

void MultiLangLabel_UGUI::OnLanguageChange() {
    if (!label) return;
    if (const MultiLanguageStringData* data = GetStringData()) label->SetMaterial(data->fontMaterial);
    label->SetText(ReplaceAll(ReplaceAll(GetText(), "<br>", "\n"), "\\n", "\n"));
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::MultiLangLabel_UGUI, "Korvane.MultiLangLabel_UGUI") {
    type.Base<Korvane::MultiLangComponent>();
    Korvane::MultiLangFields::Label(type);
}
