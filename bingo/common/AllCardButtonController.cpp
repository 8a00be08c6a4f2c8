/*
 * Keeps the button's renderer in step with how many cards are in play. While enabled, the
 * controller is attached to three notices: two lead to a fresh count, and the game start hides the
 * button without counting. The open flag carries over between notices and decides whether the show
 * clip plays.
 */
#include "bingo/common/AllCardButtonController.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

ENGINE_TYPE(Korvane::Bingo::Common::AllCardButtonController, "Korvane.Bingo.Common.AllCardButtonController") {
    type.Base<Korvane::Bingo::Common::SymbolButton>();
}

namespace Korvane::Bingo::Common {

namespace {
// Attaching and detaching both walk this list, so a code added here is also released on disable;
// it needs its own case in OnNotify to have an effect.
constexpr int32_t kAllCardCodes[] = {BingoNotice::CardsInPlayChanged, BingoNotice::UI_GP_Init_Finish,
                                     BingoNotice::UI_GameStart};
}  // namespace

void AllCardButtonController::OnEnable() {
    for (int32_t code : kAllCardCodes) PBNotificationCenter::Instance().Attach(this, code);
}

void AllCardButtonController::OnDisable() {
    for (int32_t code : kAllCardCodes) PBNotificationCenter::Instance().Detach(this, code);
}

bool AllCardButtonController::IsShown() const {
    const auto* renderer = GetComponent<engine::Renderer>();
    return renderer && renderer->enabled();
}

void AllCardButtonController::ShowRenderer(bool shown) {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}

void AllCardButtonController::OnNotify(const Notification& notify) {
    switch (notify.m_iMsgCode) {
        case BingoNotice::CardsInPlayChanged:
        case BingoNotice::UI_GP_Init_Finish: UpdateCardCount(); break;
        case BingoNotice::UI_GameStart:
            PBDebug::LogError("GameStart");
            // The open flag stays set here, so with 2 of 4 cards the next count notice shows the
            // button again without replaying the clip.
            ShowRenderer(false);
            break;
        default: break;
    }
}

// The full count is the title's whole set: where a play holds fewer cards than the set, the
// button hides only as a game starts.
void AllCardButtonController::UpdateCardCount() {
    PBDebug::LogError("UpdateCardCount");
    const std::shared_ptr<ISymbolButtonHost> host = Host();
    // Without a host there is no count to compare, so the renderer and the flag stay as they were.
    if (!host) return;
    if (host->iCardCount() == host->CardSet()) {
        // Clearing the flag lets the clip play again: going from 4 of 4 cards to 3 shows the
        // button and starts it once more.
        m_bIsOpen = false;
        ShowRenderer(false);
        return;
    }
    ShowRenderer(true);
    PBDebug::LogError(std::string("IsOpen ") + (m_bIsOpen ? "True" : "False"));
    if (m_bIsOpen) return;
    PBDebug::LogError("Anim play");
    if (auto* animation = GetComponent<engine::Animation>()) animation->Play();
    m_bIsOpen = true;
}

}  // namespace Korvane::Bingo::Common
