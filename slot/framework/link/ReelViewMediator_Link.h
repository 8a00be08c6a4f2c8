#pragma once

#include "slot/framework/reels/ReelViewMediator.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class GameStateProxy;
class LinkProxy;
class ReelView_Link;

// The reel mediator of a game with the feature, in every scene: the framework's mediator, and it
// hands the reels the value texts of the spin and the shown-value strip, draws a screen at rest
// with its values (the feature's last grid on the way back), lets the feature switch the early stop
// off and on, and leaves the lobby's suspend notices to another component of the scene.
class ReelViewMediator_Link : public ReelViewMediator {
public:
    std::shared_ptr<LinkProxy> linkProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Register(IView* view) override;

    void RefreshReelByScreenSymbol();
    void RefreshReelByStripPosWithLinkSymbolMultiple();
    void OnSpinButtonDown();
    void RequestEmgStop();
    void RequestDisableEmgStop();
    void RequestEnableEmgStop();
    void OnLinkInitBaseGameDataSetup();
    void OnLinkDataSetup();
    void OnUnsuspend();
    void IgnoreSuspend() {}

    bool IsMiGrand() const;
    bool IsInLinkGame() const;
    // A 5 x 3 screen of texts as the reels take them, [reel][row].
    template <class Screen>
    static std::vector<std::vector<std::string>> Texts(const Screen& screen) {
        std::vector<std::vector<std::string>> texts;
        texts.reserve(screen.size());
        for (const auto& reel : screen) texts.emplace_back(reel.begin(), reel.end());
        return texts;
    }

private:
    ReelView_Link* LinkView() const;
};

}  // namespace Korvane::Slot
