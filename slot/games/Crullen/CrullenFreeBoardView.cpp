/*
 * Opens the complete board: a configured completion sound replaces the background music, then the
 * label and win go to the inherited ShowCompleteBoardLabel.
 */
#include "slot/games/Crullen/CrullenFreeBoardView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Crullen {

void CrullenFreeBoardView::ShowCompleteBoard_Crullen(const std::string& label, int64_t winCredit) {
    // Without a sound name the music is left alone here.
    if (!freeGameCompleteSound.empty() && soundService) {
        soundService->StopBGM();
        soundService->PlayFX(freeGameCompleteSound);
    }
    ShowCompleteBoardLabel(label, winCredit, nullptr);
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::CrullenFreeBoardView, "Korvane.Slot.Crullen.CrullenFreeBoardView") {
    type.Base<Korvane::Slot::FreeBoardView>();
}
