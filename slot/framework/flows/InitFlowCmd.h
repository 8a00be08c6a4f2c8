#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class BalanceProxy;
class GameStateProxy;
class GuideProxy;
class InitProxy;
class LoadingProxy;
class NetworkProxy;
class RecoveryProxy;
class SlotAgentProxy;
class SpinProxy;

// The Init scene's command: connects, asks the game server for the game's settings, loads the
// game's other scenes with the progress bar, then hands over to the Base scene. An init that the
// server refuses, or whose reply cannot be read, tells the host the game failed to start.
class InitFlowCmd : public ICommand {
public:
    std::shared_ptr<NetworkProxy> networkProxy;      // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<LoadingProxy> loadingProxy;      // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::shared_ptr<GuideProxy> guideProxy;          // injected
    std::vector<std::string> loadScenes;             // added to the game scene, in order
    std::string gameID;                              // the server's machine type
    bool isDebug = false;

    void Execute(engine::Behaviour* host) override;
    void SendGameInitRequest();
    void OnInitResponse();
    void OnLoginReturn();
    void SendLoginReqeust();
    void OnRequestFail();

    bool Failed() const { return failed_; }

private:
    engine::Coroutine ProcessInitFlow();
    engine::Coroutine LoadScene();
    void Fail(const std::string& reason);

    bool waitingInit_ = false;
    bool failed_ = false;
};

}  // namespace Korvane::Slot
