#include "slot/framework/services/language/MultiLangLabel_UGUI.h"

#include "slot/framework/services/language/MultiLangFields.h"

#include <string>
#include <string_view>

namespace Korvane {

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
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
