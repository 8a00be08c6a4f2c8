#include "bingo/fennick/client/DancerConsole.h"

#include "app/CasinoApp.h"
#include "bingo/fennick/client/views/BackgroundController.h"
#include "bingo/fennick/client/views/FennickDollController.h"
#include "engine/object/Object.h"

namespace Korvane::Bingo::Fennick {

std::vector<std::string> DancerConsole::Lines() {
    const BackgroundController* dancer = engine::Object::FindObjectOfType<BackgroundController>();
    if (!dancer || !dancer->isActiveAndEnabled()) return {};
    std::vector<std::string> lines{"dancer: " + dancer->Describe()};
    if (const auto* doll = engine::Object::FindObjectOfType<FennickDollController>();
        doll && doll->isActiveAndEnabled() && !doll->m_CurrentPlayingAnimation.empty())
        lines.push_back("doll: " + doll->m_CurrentPlayingAnimation);
    return lines;
}

void DancerConsole::Install() { CasinoApp::AddGameShownLines(&DancerConsole::Lines); }

}  // namespace Korvane::Bingo::Fennick
