/*
 * Refreshes a canvas text label on a language change and registers its type.
 */
#include "slot/framework/services/language/MultiLangLabel_TMP_UGUI.h"

#include "slot/framework/services/language/MultiLangFields.h"

namespace Korvane {

void MultiLangLabel_TMP_UGUI::OnLanguageChange() {
    if (!label) return;
    // With no data for the language, the label keeps its present font and material but still gets
    // the new text.
    if (const MultiLanguageStringData* data = GetStringData()) {
        label->SetFont(data->fontAsset);
        label->SetMaterial(data->fontMaterial);
    }
    label->SetText(GetText());
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::MultiLangLabel_TMP_UGUI, "Korvane.MultiLangLabel_TMP_UGUI") {
    type.Base<Korvane::MultiLangComponent>();
    Korvane::MultiLangFields::Label(type);
}
