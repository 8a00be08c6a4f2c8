#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Fennick {

class MultipllierMediator;

// The free game's multiplier panel: its number followed by " X", animated on every change.
class MultipllierView : public engine::Behaviour, public IView {
public:
    static constexpr const char* MULTIPLIER_START = "MultiplierStart";

    std::shared_ptr<MultipllierMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;     // injected
    std::vector<std::string> updateSoundList;
    engine::Ref<engine::Text> number;
    engine::Ref<engine::Text> numberLight;
    engine::Ref<SymbolView> animatorView;
    int32_t count = 1;

    MultipllierView() = default;
    MultipllierView(const MultipllierView&) = default;

    // Shows the multiplier and, when `animate`, plays the panel and its sound, then reports.
    void UpdateMultiplier(int32_t multiplier, bool animate = false);
    void OnUpdateComplete();
    // The sound of a change to `multiplier`; none for a change below 2 or an empty list.
    std::string UpdateSoundOf(int32_t multiplier) const;
    static std::string Text(int32_t multiplier) { return std::to_string(multiplier) + " X"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Fennick
