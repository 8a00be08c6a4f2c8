/*
 * Declares the mediator that feeds the complete board from the balance and the feature model. Its
 * view reference follows registration, while the two services are injected.
 */
#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/games/Crullen/CrullenFreeBoardView.h"
#include "slot/games/Crullen/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Crullen {

class CrullenFreeBoardViewMediator : public FreeBoardViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> sonudService;  // injected
    // Set through Register and given up through Deregister; while it is empty, ShowCompleteBoard
    // falls back to the base class.
    engine::Ref<CrullenFreeBoardView> crullenView;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowCompleteBoard() override;

    // "{win}|{multiplier}|{win times the multiplier}".
    static std::string CompleteLabel(int64_t win, int32_t multiplier);
};

}  // namespace Korvane::Slot::Crullen
