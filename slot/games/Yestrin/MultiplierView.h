#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/ui/IConsoleLines.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Yestrin {

class MultiplierViewMediator;

// The free game's multiplier display: a frame with the number picture of the multiplier in force
// (entry m - 1 shows m) and its lit picture, and a raise animation.
class MultiplierView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<MultiplierViewMediator> mediator;  // injected
    engine::Ref<SymbolView> symbolView;
    engine::Ref<engine::Image> frameSprite;
    engine::Ref<engine::Image> numberSprite;
    engine::Ref<engine::Image> numberlightSprite;
    std::vector<std::shared_ptr<engine::Sprite>> multiplierNumbers;
    std::vector<std::shared_ptr<engine::Sprite>> multiplierLightNumbers;

    MultiplierView() = default;
    MultiplierView(const MultiplierView&) = default;

    void ShowFrame();
    void HideFrame();
    // False, showing what it showed, for a multiplier that has no picture.
    bool SetMultiplierSprite(int32_t multiply, bool isStart);
    void PlayMultiplierAnimation(std::function<void()> callback);
    bool FrameShown() const;
    int32_t shownMultiplier() const { return shownMultiplier_; }

    // "multiplier: x5 (the power bonus started it at x3)".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetShown(const engine::Ref<engine::Image>& image, bool shown);
    void EndAnimation();

    int32_t shownMultiplier_ = 1;
    std::function<void()> animationEnd_;  // what waits for the raise animation playing
};

}  // namespace Korvane::Slot::Yestrin
