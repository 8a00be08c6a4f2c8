/*
 * Ties five free-board events to the handlers of BoardReports through reflection, so that adding a
 * BoardReports to the bus is enough for it to hear them. Each handler answers one event, and an
 * event that has no entry here leaves no trace in `heard`.
 */
#include "slot/framework/tests/FreeBoardTestSupport.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/ui/FreeBoardEvent.h"

ENGINE_TYPE(slottest::BoardReports, "slottest.BoardReports") {
    using Korvane::Slot::FreeBoardEvent;
    using slottest::BoardReports;
    type.Method("OnStart", &BoardReports::OnStart, {MessageListenerAttribute(FreeBoardEvent::ON_START_BOARD_COMPLETE)})
        .Method("OnWaitClick", &BoardReports::OnWaitClick,
                {MessageListenerAttribute(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnClick", &BoardReports::OnClick, {MessageListenerAttribute(FreeBoardEvent::ON_CLICK_SCREEN)})
        .Method("OnRetrigger", &BoardReports::OnRetrigger,
                {MessageListenerAttribute(FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE)})
        .Method("OnComplete", &BoardReports::OnComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)});
}
