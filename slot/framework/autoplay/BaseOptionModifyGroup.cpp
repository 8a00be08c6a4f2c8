/*
 * Wires the pointer events of an option row to virtual handlers that are empty here, so a subclass
 * changes what a press does by overriding a handler, not by hooking again. Awake attaches the
 * listeners through HookButtonEvent. OnInputFieldSubmit takes another way in: it is registered by
 * name with the type builder and is not hooked in Awake.
 */
#include "slot/framework/autoplay/BaseOptionModifyGroup.h"

#include "engine/input/EventTrigger.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

namespace {

using Handler = void (BaseOptionModifyGroup::*)(engine::BaseEventData&);

void HookButtonEvent(engine::GameObject* target, engine::EventTriggerType id, BaseOptionModifyGroup* group,
                     Handler handler) {
    // An object that already carries a trigger keeps it, and the new listener joins those already
    // there.
    engine::EventTrigger* trigger = target->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = target->AddComponent<engine::EventTrigger>();
    // Through the virtual slot, so a subclass's handler runs.
    trigger->On(id).AddListener(engine::Delegate<void(engine::BaseEventData&)>::Bind(group, handler));
}

}  // namespace

void BaseOptionModifyGroup::Awake() {
    using engine::EventTriggerType;
    // Each control is optional, and a row without one gets no listener for it. An Awake override
    // that does not call this one leaves the row without its press handlers.
    if (addButton) {
        HookButtonEvent(addButton->gameObject(), EventTriggerType::PointerDown, this,
                        &BaseOptionModifyGroup::OnAddDown);
        HookButtonEvent(addButton->gameObject(), EventTriggerType::PointerUp, this, &BaseOptionModifyGroup::OnAddUp);
    }
    if (reduceButton) {
        HookButtonEvent(reduceButton->gameObject(), EventTriggerType::PointerDown, this,
                        &BaseOptionModifyGroup::OnReduceDown);
        HookButtonEvent(reduceButton->gameObject(), EventTriggerType::PointerUp, this,
                        &BaseOptionModifyGroup::OnReduceUp);
    }
    // Only the press is hooked, so a handler that starts something lasting here gets no release to
    // end it.
    if (numberField)
        HookButtonEvent(numberField.Get(), EventTriggerType::PointerDown, this,
                        &BaseOptionModifyGroup::OnInputFieldDown);
}

// Defaults for a row without a number: a value set is dropped and the amount reads 0.
void BaseOptionModifyGroup::Setamount(int64_t) {}
int64_t BaseOptionModifyGroup::amount() const { return 0; }

void BaseOptionModifyGroup::SetisActivated(bool value) {
    // Without a toggle this does nothing, and isActivated goes on returning false.
    if (toggle) toggle->SetIsOn(value);
}

void BaseOptionModifyGroup::OnReduceDown(engine::BaseEventData&) {}
void BaseOptionModifyGroup::OnReduceUp(engine::BaseEventData&) {}
void BaseOptionModifyGroup::OnAddDown(engine::BaseEventData&) {}
void BaseOptionModifyGroup::OnAddUp(engine::BaseEventData&) {}
void BaseOptionModifyGroup::OnInputFieldDown(engine::BaseEventData&) {}
void BaseOptionModifyGroup::OnInputFieldSubmit(const std::string&) {}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseOptionModifyGroup, "Korvane.Slot.BaseOptionModifyGroup") {
    using Korvane::Slot::BaseOptionModifyGroup;
    type.Base<engine::Behaviour>()
        .Field("valueLabel", &BaseOptionModifyGroup::valueLabel)
        .Field("toggle", &BaseOptionModifyGroup::toggle)
        .Field("addButton", &BaseOptionModifyGroup::addButton)
        .Field("reduceButton", &BaseOptionModifyGroup::reduceButton)
        .Field("numberField", &BaseOptionModifyGroup::numberField)
        .Field("inputField", &BaseOptionModifyGroup::inputField)
        .Field("canLoopValue", &BaseOptionModifyGroup::canLoopValue)
        .Method("OnInputFieldSubmit", &BaseOptionModifyGroup::OnInputFieldSubmit);
}
