/*
 * Links the wheel view to the feature messages: a start request becomes WheelEnter with the
 * model's layout and stop, the view calls back once its exit is over, and a completion message
 * ends the run, either at once or after the locks have changed.
 */
#include "slot/games/Quibbert/LuckyWheelMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Quibbert/FeatureEvent.h"
#include "slot/games/Quibbert/LuckyWheelView.h"

namespace Korvane::Slot::Quibbert {

void LuckyWheelMediator::StartShowWheel() {
    const int32_t sevens = featureProxy->currentFreeExtendInfo ? featureProxy->currentFreeExtendInfo->numberOfM1M2 : 0;
    if (view)
        return view->WheelEnter(featureProxy->WheelInfo(), featureProxy->WheelPos(), featureProxy->changeSymbolID,
                                sevens);
    // Without a view the run goes straight to its end, so the side that waits for completion still
    // gets its message.
    AfterHideWheel();
}

void LuckyWheelMediator::AfterHideWheel() {
    if (!listener) return;
    // An id of 0 changes nothing, so completion is reported here; from 1 up it waits until
    // ON_CHANGE_SYMBOL_COMPLETED reaches ChangeSymbolCompleted.
    if (featureProxy->changeSymbolID < 1) {
        listener->Broadcast(FeatureEvent::ON_WHEEL_SHOW_ALL_COMPLETED);
        return;
    }
    listener->Broadcast(FeatureEvent::REQUEST_CHANGE_SYMBOL);
}

void LuckyWheelMediator::ChangeSymbolCompleted() {
    if (listener) listener->Broadcast(FeatureEvent::ON_WHEEL_SHOW_ALL_COMPLETED);
}

void LuckyWheelMediator::ChangeToDefault() {
    if (view) view->ChangeToDefault();
}

}  // namespace Korvane::Slot::Quibbert

namespace {
using L = MessageListenerAttribute;
namespace Q = Korvane::Slot::Quibbert;
using QE = Korvane::Slot::Quibbert::FeatureEvent;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Quibbert::LuckyWheelMediator, "Korvane.Slot.Quibbert.LuckyWheelMediator") {
    using M = Q::LuckyWheelMediator;
    // AfterHideWheel is not bound to a message, since the view calls it directly.
    type.Base<Korvane::IMediator>()
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Method("StartShowWheel", &M::StartShowWheel, {L(QE::REQUEST_START_SHOW_WHEEL)})
        .Method("ChangeSymbolCompleted", &M::ChangeSymbolCompleted, {L(QE::ON_CHANGE_SYMBOL_COMPLETED)})
        .Method("ChangeToDefault", &M::ChangeToDefault, {L(QE::REQUEST_WHEEL_DEFAULT)});
}
