#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/services/sound/SoundService.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Pimmarel {

// A free round's music: the track of the highest round threshold it has reached, faded across.
class PrespinParserCmd_Pimmarel : public ICommand {
public:
    struct FreeGameBGMSetting {
        int32_t roundIndex = 0;
        std::string bgmName;
    };

    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::vector<FreeGameBGMSetting> setting;     // highest round index first

    void Execute(engine::Behaviour* host) override;
    void SetFreeGameBGM();
};

}  // namespace Korvane::Slot::Pimmarel
