#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardGroup.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Crullen {

// The complete board's three figures shown one after the other: the win, the multiplier, and the
// win times the multiplier; done when the result sound has played.
class CrullenFreeBoardCompleteGroup : public FreeBoardGroup {
public:
    float showLabelDelay = 0.5f;
    std::string showLabelSound;
    std::string resultSound;
    engine::Ref<engine::Text> beforeMultiplyLabel;
    engine::Ref<engine::Text> multiplierLabel;
    engine::Ref<engine::Text> afterMultiplyLabel;
    std::shared_ptr<SoundService> soundService;  // injected

    CrullenFreeBoardCompleteGroup() = default;
    CrullenFreeBoardCompleteGroup(const CrullenFreeBoardCompleteGroup&) = default;

    void PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp, Callback callback) override;
    void SetText(const std::string& text) override;

protected:
    void Awake() override;

private:
    engine::Coroutine ShowLabels(Callback callback);
    engine::CoroutineHandle showing_;
};

}  // namespace Korvane::Slot::Crullen
