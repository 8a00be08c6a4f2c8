/*
 * Registers PresentationEar for reflection and ties each handler to the UIEvent it hears. Once
 * MoneySceneFixture adds its ear to the bus, broadcasts of these four events append their words to
 * the ear's heard list.
 */
#include "slot/framework/tests/CreditBarFixture.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"

ENGINE_TYPE(slottest::PresentationEar, "slottest.PresentationEar") {
    using Korvane::Slot::UIEvent;
    using slottest::PresentationEar;
    using L = MessageListenerAttribute;
    type.Method("OnScrollingStart", &PresentationEar::OnScrollingStart, {L(UIEvent::ON_SCROLLING_START)})
        .Method("OnScrollingEnd", &PresentationEar::OnScrollingEnd, {L(UIEvent::ON_SCROLLING_END)})
        .Method("OnSpinDown", &PresentationEar::OnSpinDown, {L(UIEvent::ON_SPIN_DOWN)})
        .Method("OnRequestScrollingEnd", &PresentationEar::OnRequestScrollingEnd, {L(UIEvent::REQUEST_SCROLLING_END)});
}
