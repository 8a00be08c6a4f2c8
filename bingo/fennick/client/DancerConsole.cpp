#include "bingo/fennick/client/DancerConsole.h"

#include "app/CasinoApp.h"
#include "bingo/fennick/client/views/BackgroundController.h"
#include "engine/object/Object.h"

namespace Korvane::Bingo::Fennick {

std::vector<std::string> DancerConsole::Lines() {
    const BackgroundController* dancer = engine::Object::FindObjectOfType<BackgroundController>();
    if (!dancer || !dancer->isActiveAndEnabled()) return {};
    return {"dancer: " + dancer->Describe()};
}

void DancerConsole::Install() { CasinoApp::AddGameShownLines(&DancerConsole::Lines); }

}  // namespace Korvane::Bingo::Fennick
