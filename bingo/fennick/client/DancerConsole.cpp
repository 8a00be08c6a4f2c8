/*
 * Supplies the scene's lines for `show`: Install hands Lines to CasinoApp as a callback, and each
 * call looks the views up afresh, so no view pointer is kept between calls.
 */
#include "bingo/fennick/client/DancerConsole.h"

#include "app/CasinoApp.h"
#include "bingo/fennick/client/views/BackgroundController.h"
#include "bingo/fennick/client/views/FennickDollController.h"
#include "bingo/fennick/client/views/MainCardController.h"
#include "engine/object/Object.h"

#include <algorithm>

namespace Korvane::Bingo::Fennick {

std::vector<std::string> DancerConsole::Lines() {
    const BackgroundController* dancer = engine::Object::FindObjectOfType<BackgroundController>();
    // Without an active dancer the report is empty, even if the doll or a card is active.
    if (!dancer || !dancer->isActiveAndEnabled()) return {};
    std::vector<std::string> lines{"dancer: " + dancer->Describe()};
    if (const auto* doll = engine::Object::FindObjectOfType<FennickDollController>();
        doll && doll->isActiveAndEnabled() && !doll->m_CurrentPlayingAnimation.empty())
        lines.push_back("doll: " + doll->m_CurrentPlayingAnimation);
    std::vector<MainCardController*> cards = engine::Object::FindObjectsOfType<MainCardController>();
    std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->iCardID < b->iCardID; });
    for (const MainCardController* card : cards) {
        if (!card->isActiveAndEnabled()) continue;
        // Card ids count from zero but are shown from one, so id 0 reads "large card 1"; a card
        // that describes nothing gets no line.
        if (const std::string shown = card->Describe(); !shown.empty())
            lines.push_back("large card " + std::to_string(card->iCardID + 1) + ": " + shown);
    }
    return lines;
}

void DancerConsole::Install() { CasinoApp::AddGameShownLines(&DancerConsole::Lines); }

}  // namespace Korvane::Bingo::Fennick
