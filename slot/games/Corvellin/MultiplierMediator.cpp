/*
 * Links the multiplier wheel's view to the game's events and to the recovery record. A start event
 * saves the round's multiplier and starts the view's wheel, and WheelSpinComplete then releases
 * the waiting command. A replayed game takes the saved text back through RecoveredMultiplier. The
 * multiplier on show changes after a screen shake, which a flag ties to this mediator's own
 * request.
 */
#include "slot/games/Corvellin/MultiplierMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/games/Corvellin/FeatureEvent.h"
#include "slot/games/Corvellin/MultiplierView.h"

#include <charconv>

namespace Korvane::Slot::Corvellin {

void MultiplierMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
}

void MultiplierMediator::OnCheckMultiplier() {
    // Drops a shake request left from an earlier wheel, so its late completion cannot update this
    // one.
    myShakeFlag = false;
    if (!featureProxy->freeExtendInfo) {
        // The completion is sent even without a record, as the after-scatter command would
        // otherwise keep waiting.
        WheelSpinComplete();
        return;
    }
    const FeatureExtendInfoForFreeGameResult record = *featureProxy->freeExtendInfo;
    // Saved before the wheel turns, as plain digits such as "8", the form RecoveredMultiplier
    // accepts.
    recoveryProxy->recoveryInfo.extraInfo = std::to_string(record.BonusOdds);
    if (view)
        view->WheelSpinStart(record);
    else
        WheelSpinComplete();
}

std::optional<int32_t> MultiplierMediator::RecoveredMultiplier(const std::string& extraInfo) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(extraInfo.data(), extraInfo.data() + extraInfo.size(), value);
    // The whole text must be a number of at least 1: "12" gives 12, while "12x", "0", an empty
    // text and a value too large for int32_t give none.
    if (error != std::errc() || end != extraInfo.data() + extraInfo.size() || value < 1) return std::nullopt;
    return value;
}

void MultiplierMediator::OnRecoveryStart() {
    const std::string& extra = recoveryProxy->recoveryInfo.extraInfo;
    // An empty text means no multiplier was saved, which is no error and is not logged.
    if (!extra.empty()) {
        if (const std::optional<int32_t> multiplier = RecoveredMultiplier(extra)) {
            if (view) {
                view->curMultiplier = *multiplier;
                view->SetMultiplierText_UI_Value(*multiplier);
            }
        } else if (logger) {
            logger->LogError("The recovery record's multiplier \"" + extra +
                             "\" is no multiplier; the free game shows 1");
        }
    }
    if (listener) listener->Broadcast(FeatureEvent::RECOVERY_COMPLETE);
}

void MultiplierMediator::RequestShake() {
    // Set before the broadcast, because OnScreenShakeComplete ignores a completion while the flag
    // is down, including the direct call below.
    myShakeFlag = true;
    // A scene without a game camera shakes nothing: the multiplier changes at once.
    if (!listener || !listener->Broadcast(CameraEvent::REQUEST_SHAKE)) OnScreenShakeComplete();
}

void MultiplierMediator::OnScreenShakeComplete() {
    // Shake completions can belong to other requests; those find the flag down and change nothing.
    if (!myShakeFlag) return;
    // Cleared before the update, so a repeated completion does not apply the multiplier twice.
    myShakeFlag = false;
    if (view) view->MultiplierUpdate();
}

void MultiplierMediator::WheelSpinComplete() {
    if (listener) listener->Broadcast(FeatureEvent::FREEGAME_MULTIPLIER_COMPLETE);
}

}  // namespace Korvane::Slot::Corvellin

ENGINE_TYPE(Korvane::Slot::Corvellin::MultiplierMediator, "Korvane.Slot.Corvellin.MultiplierMediator") {
    using Korvane::Slot::Corvellin::FeatureEvent;
    using Korvane::Slot::Corvellin::MultiplierMediator;
    // The view is not injected; Register sets it when the view signs on.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &MultiplierMediator::featureProxy, {{"inject"}})
        .Field("recoveryProxy", &MultiplierMediator::recoveryProxy, {{"inject"}})
        .Field("autoPlayProxy", &MultiplierMediator::autoPlayProxy, {{"inject"}})
        .Method("OnCheckMultiplier", &MultiplierMediator::OnCheckMultiplier,
                {MessageListenerAttribute(FeatureEvent::FREEGAME_MULTIPLIER_START)})
        .Method("OnRecoveryStart", &MultiplierMediator::OnRecoveryStart,
                {MessageListenerAttribute(FeatureEvent::RECOVERY_START)})
        .Method("OnScreenShakeComplete", &MultiplierMediator::OnScreenShakeComplete,
                {MessageListenerAttribute(Korvane::Slot::CameraEvent::ON_SHAKE_COMPLETE)});
}
