#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/link/LinkLockSymbolControlView.h"
#include "slot/framework/link/LinkLockSymbolView.h"
#include "slot/framework/services/effects/CameraShakeSetting.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/framework/win/GrandJpWinView.h"
#include "slot/framework/win/GrandJpWinViewMediator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class LinkGrandJPWinViewMediator;

// The hold-and-spin feature's grand jackpot: on a full grid an alarm with every locked cell's
// effect and a camera shake, then the grand board of the framework (count-up, flight to the
// collect board, the total's jump).
class LinkGrandJPWinView : public GrandJpWinView {
public:
    static constexpr const char* kAlarmSound = "Sound_GameBonusAlarm";

    std::shared_ptr<LinkGrandJPWinViewMediator> linkMediator;  // injected; the view registers with it
    std::shared_ptr<Korvane::CameraShakeSetting> cameraShakeSetting;
    std::string grandShakeName = "GrandShake";
    engine::Ref<LinkLockSymbolControlView> linkLockSymbolControlView;
    float showEffectBeforeGrand = 0;

    LinkGrandJPWinView() = default;
    LinkGrandJPWinView(const LinkGrandJPWinView&) = default;

    // The camera's shake named `grandShakeName`; 0 without a setting or such a shake.
    int32_t GrandShakeIndex() const;
    // The alarm and every cell's one-short effect; `showEffectBeforeGrand` seconds later the alarm
    // stops and `callback` runs.
    void ShowAllMiGrandEffect(std::function<void()> callback);
    void HideAllMiGrandEffect();

protected:
    void Awake() override;

private:
    // The lock grid, taken from the lock view once it has built it.
    void TakeGrid();

    std::vector<std::vector<engine::Ref<LinkLockSymbolView>>> symbolViews;
};

// The grand jackpot on the bus: the full-screen effect before the board, and the board itself.
class LinkGrandJPWinViewMediator : public GrandJpWinViewMediator {
public:
    std::shared_ptr<CameraProxy> cameraProxy;  // injected

    void ShowBeforeGrandEffect();
};

}  // namespace Korvane::Slot
