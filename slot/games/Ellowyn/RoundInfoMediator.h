#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ellowyn {

class RoundInfoView;

// Drives the free game's board from the staged flow.
class RoundInfoMediator : public IMediator {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<RoundInfoView> view;

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void SetStartParameter();
    void SubRemainRound();
    void AddNextRound();
    void ChangeRoundInfoToNextLevel();
    // The first stage's rounds by the trigger's scatters.
    int32_t GetRemainRound() const;
    void OnChangeRoundInfoToNextLevelEnd();
};

}  // namespace Korvane::Slot::Ellowyn
