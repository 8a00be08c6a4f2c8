#include "slot/framework/services/language/MultiLangLabel_TMP.h"

#include "slot/framework/services/language/MultiLangFields.h"

namespace Korvane {

void MultiLangLabel_TMP::OnLanguageChange() {
    GetStringData();  // reports a missing font choice; the world label has no font to change
    if (label) label->text = GetText();
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::MultiLangLabel_TMP, "Korvane.MultiLangLabel_TMP") {
    type.Base<Korvane::MultiLangComponent>();
    Korvane::MultiLangFields::Label(type);
}
