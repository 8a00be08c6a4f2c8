/*
 * Writes the looked-up string into the text component on each language change, and registers the
 * label's two scene-editable fields.
 */
#include "app/MultiLangLabel_UGUI.h"

#include "engine/reflect/TypeBuilder.h"

namespace Pellarine::Lobby {

void MultiLangLabel_UGUI::OnLanguageChange(const Common::Event::EventParam&) {
    if (label) label->SetText(GetText());
}

}  // namespace Pellarine::Lobby

ENGINE_TYPE(Pellarine::Lobby::MultiLangLabel_UGUI, "Pellarine.Lobby.MultiLangLabel_UGUI") {
    using Label = Pellarine::Lobby::MultiLangLabel_UGUI;
    // Both fields are inherited, so the casts retype their member pointers to Label.
    type.Base<engine::Behaviour>()
        .Field("id", static_cast<int32_t Label::*>(&Label::id))
        .Field("TableType", static_cast<Pellarine::Lobby::TableType Label::*>(&Label::TableType));
}
