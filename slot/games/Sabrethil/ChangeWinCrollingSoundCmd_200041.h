#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/ScrollingProxy.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Sabrethil {

// The base game's small wins (below 20 times the bet) count up with the game's own sounds.
class ChangeWinCrollingSoundCmd_200041 : public ICommand {
public:
    static constexpr float kBigWinMultiple = 20.0f;

    std::shared_ptr<ScrollingProxy> scrollingProxy;  // injected
    std::string scrollingSoundName;
    std::string scrollingEndSoundName;

    void Execute(engine::Behaviour* host) override;

protected:
    // The table whose small wins take the sounds.
    virtual std::shared_ptr<WinScrollingSetting> Table() const;
};

}  // namespace Korvane::Slot::Sabrethil
