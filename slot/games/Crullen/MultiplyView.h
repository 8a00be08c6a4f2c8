#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Image.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Crullen {

class MultiplyViewMediator;

// The free round's multiplier picture: picture i shows 2 to the power i. A change pulses the
// picture with a sound; the last picture also shows the maximum text.
class MultiplyView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr float kReportDelay = 0.2f;

    std::shared_ptr<MultiplyViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;      // injected
    std::vector<std::shared_ptr<engine::Sprite>> multiplySprites;
    engine::Ref<engine::Image> multiplierImage;
    float featureScale = 1.2f;
    float scaleDuration = 0.2f;
    engine::Ref<engine::GameObject> maxMultiplierText;
    engine::Vector3 orginalScale{1, 1, 1};

    MultiplyView() = default;
    MultiplyView(const MultiplyView&) = default;

    // Turns to picture `index` and reports the end to the mediator.
    void SetMultiplier(int32_t index);
    // Picture `index` at once, with the highest one's text: as a resumed free game shows it.
    void ShowMultiplier(int32_t index);
    int32_t PictureCount() const { return static_cast<int32_t>(multiplySprites.size()); }
    int32_t shownIndex() const { return shownIndex_; }

    // "multiplier: x4 this round, the free game's win x2 at its end".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPicture(int32_t index);
    void ReportEnd();

    int32_t shownIndex_ = 0;
    bool changing_ = false;  // a change is under way and its end not yet reported
};

}  // namespace Korvane::Slot::Crullen
