#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/reels/SymbolViewInfo.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Corvellin {

class HitSlowEffectMediator;

// The effect over a reel that stops slowly, shown from the stop of the reel before it to its own.
class HitSlowEffectView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<HitSlowEffectMediator> mediator;  // injected
    std::vector<bool> needShowSlowEffect{false, false, false, true, false};
    engine::Ref<SymbolView> effectPrefab;
    std::vector<engine::Ref<SymbolView>> effectPool;  // one slot per reel, filled where the flag is set
    std::vector<engine::Vector2> reelPosition;        // each reel's top cell
    std::string effectClipName = "SlowEffect";

    HitSlowEffectView() = default;
    HitSlowEffectView(const HitSlowEffectView&) = default;

    // Once per view: the reels' top cells and an effect over each flagged one.
    void ReelPosInit(const std::vector<std::vector<SymbolViewInfo>>& positions);
    void OnReelStop(const ReelRollingInfo& rolling);
    SymbolView* Effect(int32_t reel) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EffectObjInstantiate();
};

class HitSlowEffectMediator : public KeptViewMediator<IMediator, HitSlowEffectView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;  // injected

    void OnReelStop();
    void OnSymbolSetup();
};

}  // namespace Korvane::Slot::Corvellin
