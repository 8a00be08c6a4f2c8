/*
 * Declares the link between the slot's messages and the free wild view: handlers read the injected
 * proxies, drive the view and broadcast the outcome.
 */
#pragma once

#include "engine/loop/Coroutine.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/NorvessaWater/FreeWildView.h"

#include <memory>

namespace Korvane::Slot {
// Forward declarations are enough here, as the proxies are held through shared_ptr.
class CameraProxy;
class GameStateProxy;
class ReelProxy;
class SpinProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Norvessa_Water {

class FeatureProxy;

class FreeWildViewMediator : public KeptViewMediator<IMediator, FreeWildView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<CameraProxy> cameraProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void OnReelSymbolSetup();
    void ShowSingleWildViews();
    void OnReelCanStop();
    void OnSingleReelStop();
    void RequestShowWildHit();
    void RequestResetWildView();
    void HideAllWildViews();
    // Reached from the view's callback, or directly when there is no view.
    void OnWildShowComplete();
    // Called by the view during a large reveal, not by a message.
    void ShakeCamera();

private:
    void Broadcast(const char* name);
};

}  // namespace Korvane::Slot::Norvessa_Water
