#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Pimmarel {

class FullAnimationMediator_Pimmarel;

// A symbol's full-screen animation over a background, when it fills the screen.
class FullAnimationView_Pimmarel : public engine::Behaviour, public IView, public IConsoleLines {
public:
    struct FullSetting {
        int32_t symbolID = 0;
        int32_t fullCount = 15;  // the cells the symbol with the wilds must cover
        std::string clipName;
        std::string soundName;
    };

    std::shared_ptr<FullAnimationMediator_Pimmarel> mediator;  // injected
    std::shared_ptr<SoundService> soundService;                // injected
    engine::Ref<engine::GameObject> background;
    engine::Ref<SymbolView> fullAnimation;
    std::vector<FullSetting> setting;

    FullAnimationView_Pimmarel() = default;
    FullAnimationView_Pimmarel(const FullAnimationView_Pimmarel&) = default;

    void ShowFullAnimation(int32_t setting_symbolID, int32_t setting_fullCount, const std::string& setting_clipName,
                           const std::string& setting_soundName, std::function<void()> callback);
    // The symbol whose animation plays; -1 while none does.
    int32_t Playing() const { return playing_; }

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t playing_ = -1;
};

}  // namespace Korvane::Slot::Pimmarel
