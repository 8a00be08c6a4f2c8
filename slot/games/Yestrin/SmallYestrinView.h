#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Yestrin {

class SmallYestrinViewMediator;

// Yestrin beside the reels, and the chilies that fly from their cells to him, shrinking as they go.
class SmallYestrinView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr float kArrivalShare = 0.7f;  // of the flight, when Yestrin starts to react
    static constexpr float kEndScale = 0.3f;

    std::shared_ptr<SmallYestrinViewMediator> mediator;  // injected
    engine::Ref<SymbolView> smallYestrin;
    float chiliFlyDuration = 1;
    std::vector<engine::Ref<SymbolView>> flyChilis;
    std::vector<engine::Ref<SymbolView>> ChiliFires;  // one per flying chili, in the same order
    engine::Ref<engine::GameObject> chiliEndPosition;
    engine::Vector3 orginalChiliScale{1, 1, 1};
    std::vector<std::vector<engine::Vector2>> symbolPositions;  // by reel then row
    int32_t chiliCounter = 0;

    SmallYestrinView() = default;
    SmallYestrinView(const SmallYestrinView&) = default;

    void Show();
    void Hide();
    void InitSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells);
    // The view knows where the cell is drawn.
    bool HasCell(int32_t reel, int32_t row) const;
    void PlayIdleClip(const std::string& name);
    void PlayClip(const std::string& name, std::function<void()> callback);
    void PlayFlyChili(int32_t reel, int32_t row) { Fly(reel, row, false); }
    void PlayPowerFlyChili(int32_t reel, int32_t row) { Fly(reel, row, true); }
    int32_t FlyingChilies() const;
    // The last presentation's chilies as a resumed free game shows them, none flying.
    void ShowCaught(int32_t chilies, bool power, int32_t multiplier);

    // "Yestrin: breathes fire", "chilies: 2 caught, the multiplier rises to x4", "chilies: 2 flying
    // to Yestrin".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fly(int32_t reel, int32_t row, bool power);
    void Arrive(bool power);
    void EndReaction();

    std::string clip_;                   // the animation Yestrin plays last
    std::function<void()> reactionEnd_;  // what waits for the animation playing
    int32_t arrivingChili_ = 0;          // flights whose arrival is not yet reported, by kind
    int32_t arrivingPower_ = 0;
    int32_t caught_ = 0;        // chilies of the last presentation
    bool caughtPower_ = false;  // ... which was the power bonus's
    int32_t caughtTo_ = 1;      // ... and the multiplier it leads to
};

}  // namespace Korvane::Slot::Yestrin
