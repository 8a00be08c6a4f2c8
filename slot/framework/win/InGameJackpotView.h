#pragma once

#include "app/bridge/InGameJackpotInfo.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/win/InGameJackpotProxy.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot {

class InGameJackpotMediator;

// The four jackpot meters (grand, major, minor, mini): each rises to its new pool over 4.9 s, and
// a pool that was won elsewhere drops to its base at once and rises from there.
class InGameJackpotView : public engine::Behaviour, public IView {
public:
    using Pools = InGameJackpotProxy::Pools;
    static constexpr float kRiseSeconds = 4.9f;

    std::shared_ptr<InGameJackpotMediator> mediator;            // injected
    std::vector<engine::Ref<engine::TextMesh>> jackpotNumbers;  // by level
    Pools poolInitData{};                                       // what each pool restarts from
    Pools jpBeforeAddNumbers{};                                 // where each running rise started
    Pools jpCurrentNumbers{};                                   // what each meter shows
    Pools jpTargetNumbers{};                                    // where each rise ends
    bool alreadyInit = false;  // updates are ignored until the meters have their first values
    std::array<engine::Tween, 4> jpTweeners;

    InGameJackpotView() = default;
    InGameJackpotView(const InGameJackpotView&) = default;

    void InitJackpotPool(const Pools& values);
    void InitJackpotPool(const InGameJackpotPrizeInfo& info) { InitJackpotPool(ConvertJackpotInfo(info)); }
    // The pools of a replayed spin's link result; false when it holds none.
    bool SetPoolInitData(const lobbyrecord::Json& replaySpinResult);
    void SetPoolInitData(const InGameJackpotPrizeInfo& info) { poolInitData = ConvertJackpotInfo(info); }
    static Pools ConvertJackpotInfo(const InGameJackpotPrizeInfo& info);
    void UpdateJP(const Pools& values, bool fromMyJpResult = false);
    void CheckUpdateJpData(const Pools& values);
    // Restarts the pool of a jackpot code (10000 + level) from its base at once.
    void ResetTargetJPPool(int32_t code);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Show(size_t level);
    // The meter of `level` at `done` (0 to 1) of its rise, in single precision; exact at the end.
    void RiseStep(size_t level, float done);
};

}  // namespace Korvane::Slot
