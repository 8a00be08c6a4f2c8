/*
 * Switches one referenced object on or off, starting with it hidden. A reference that yields no
 * object makes both methods do nothing.
 */
#include "bingo/common/panels/UIMainController.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::UIMainController, "Korvane.Bingo.Common.UIMainController") {
    using C = Korvane::Bingo::Common::UIMainController;
    type.Base<Behaviour>()
        .Field("m_TipCanNotBuyExtraBall", &C::m_TipCanNotBuyExtraBall)
        .Method("SwitchShowTipPressToPlay", &C::SwitchShowTipPressToPlay);
}

namespace Korvane::Bingo::Common {

void UIMainController::Start() {
    // A tip shown before Start runs is hidden again here, so only later calls last.
    if (GameObject* tip = m_TipCanNotBuyExtraBall.Get()) tip->SetActive(false);
}

void UIMainController::SwitchShowTipPressToPlay(bool isShow) {
    if (GameObject* tip = m_TipCanNotBuyExtraBall.Get()) tip->SetActive(isShow);
}

}  // namespace Korvane::Bingo::Common
