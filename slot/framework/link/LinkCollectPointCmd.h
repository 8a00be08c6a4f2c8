#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class LinkProxy;
class ReelProxy;
class SpinProxy;

// The Link scene's FeatureComplete: on a full grid the Grand's show first, then every locked
// cell's collection, the completion board with the feature's win, and the final screen for the
// scene the game returns to. The credit is the spin reply's: all of this is presentation, and a
// step no view answers is passed.
class LinkCollectPointCmd : public ICommand {
public:
    std::shared_ptr<LinkProxy> linkProxy;        // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::string Sound_LinkResult = "Sound_LinkResult";
    std::string Sound_FreeBackground = "Sound_FreeBackground";

    void Execute(engine::Behaviour* host) override;

protected:
    virtual const char* CollectRequest() const;
    void OnShowGrandWinComplete();
    void OnLinkCollectComplete();
    void OnCompleteBoardComplete();

private:
    // Where the step's request is heard, its answer comes; otherwise `next` runs at once.
    void Ask(const char* request, void (LinkCollectPointCmd::*next)());
    friend struct LinkCollectPointCmdType;
};

}  // namespace Korvane::Slot
