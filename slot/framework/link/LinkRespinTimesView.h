#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot {

class LinkRespinTimesMediator;

// The respin counter of the Link scene: a panel whose animation shows the respins left.
class LinkRespinTimesView : public engine::Behaviour, public IView {
public:
    std::shared_ptr<LinkRespinTimesMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;         // injected
    engine::Ref<SymbolView> animatorObj;
    engine::Ref<engine::GameObject> panelObj;
    std::string spinTimesSound;

    LinkRespinTimesView() = default;
    LinkRespinTimesView(const LinkRespinTimesView&) = default;

    void ShowPanel();
    // Plays the state named by the number ("3", "2", "1", "0").
    void SwitchToNumber(int32_t switchToNumber);
    void HidePanel();
    // Called by the panel's exit animation once the collect board shows.
    void OnShowCollectBoardComplete();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace Korvane::Slot
