/*
 * Places, shows and fills the respins' label once at start, hides FreeSpinTimesGroup, and later
 * reports the label's text as a console line while the label is active.
 */
#include "slot/games/Quibbert/FreeGameInfoView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/language/LanguageService.h"

#include <string>

namespace Korvane::Slot::Quibbert {

void FreeGameInfoView::Start() {
    if (TMP_FreeSpinRound) {
        engine::Transform* label = TMP_FreeSpinRound->transform();
        // The drop counts from wherever the label stands now, so a second run would lower it
        // again: from y 100 to 69, then to 38.
        label->SetLocalPosition(label->localPosition() + engine::Vector3{0, -LABEL_DROP, 0});
        TMP_FreeSpinRound->gameObject()->SetActive(true);
        const LanguageService* language = LanguageService::Instance();
        // Without a language service the label shows the text id itself instead of staying blank.
        TMP_FreeSpinRound->SetText(language ? language->GetContent(LABEL_TEXT_ID, false) : std::string(LABEL_TEXT_ID));
    }
    if (FreeSpinTimesGroup) FreeSpinTimesGroup->SetActive(false);
    isSetup = true;
}

void FreeGameInfoView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (isActiveAndEnabled() && TMP_FreeSpinRound && TMP_FreeSpinRound->gameObject()->activeInHierarchy())
        lines.push_back("respin round label: " + TMP_FreeSpinRound->text());
}

}  // namespace Korvane::Slot::Quibbert

namespace {
namespace Q = Korvane::Slot::Quibbert;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::FreeGameInfoView, "Korvane.Slot.Quibbert.FreeGameInfoView") {
    using V = Q::FreeGameInfoView;
    type.Base<engine::Behaviour>()
        .Field("FreeSpinTimesGroup", &V::FreeSpinTimesGroup)
        .Field("TMP_FreeSpinRound", &V::TMP_FreeSpinRound);
}
