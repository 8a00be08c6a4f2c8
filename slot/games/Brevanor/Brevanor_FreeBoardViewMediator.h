#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/games/Brevanor/Brevanor_FreeBoardView.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Brevanor {

// Each stage's start board reads the stage and whether scatters can still add one.
class Brevanor_FreeBoardViewMediator : public FreeBoardViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<Brevanor_FreeBoardView> brevanorView;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowStartBoard() override;

    // "{stage}|{True or False}": the stage number and the maximum-trigger flag.
    static std::string StartLabel(int32_t stage, bool maxTrigger);
};

}  // namespace Korvane::Slot::Brevanor
