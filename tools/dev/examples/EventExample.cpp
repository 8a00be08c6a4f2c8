/*
 * Follows one listener through its life on the shared user data channel: Awake adds UpdateUserInfo
 * for the MONEY kind, and the remove button or OnDestroy takes it off. Each of them asks
 * EventManager for the channel again and does nothing when there is none.
 */
#include "tools/dev/examples/EventExample.h"

#include "core/DebugEx.h"
#include "core/EventManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Common::Event {

namespace {

// The channel as text: what it is and how many kinds have listeners.
std::string ChannelText(const EventTable::UserDataEvent& channel) {
    return "UserDataEvent (" + std::to_string(channel.Count()) + " kinds listened to)";
}

// A payload element as text, whatever it holds; the channel's dispatch must not fail on it.
std::string ElementText(const engine::Any& element) {
    // As is called only once Is has confirmed the type. Anything else, such as a double, falls
    // through to its type name in parentheses.
    if (element.Is<int64_t>()) return std::to_string(element.As<int64_t>());
    if (element.Is<int32_t>()) return std::to_string(element.As<int32_t>());
    if (element.Is<std::string>()) return element.As<std::string>();
    return "(" + std::string(element.Type().name()) + ")";
}

}  // namespace

void EventExample::Awake() {
    EventTable::UserDataEvent* channel = EventManager::UserEvent();
    if (!channel) return;
    // The object and method bound here must be repeated exactly in both removals, as they identify
    // the listener.
    channel->AddCallback(EventTable::UserUpdate::MONEY, EventCallback::Bind(this, &EventExample::UpdateUserInfo));
    DebugEx::Log("建立偵聽事件 = " + ChannelText(*channel));
}

void EventExample::OnClickRemoveListener() {
    EventTable::UserDataEvent* channel = EventManager::UserEvent();
    if (!channel) return;
    // Binds a fresh callback to the same object and method instead of keeping the one from Awake.
    channel->RemoveCallback(EventTable::UserUpdate::MONEY, EventCallback::Bind(this, &EventExample::UpdateUserInfo));
    DebugEx::Log("刪除事件 = " + ChannelText(*channel));
}

void EventExample::OnDestroy() {
    // The channel outlives the example.
    if (EventTable::UserDataEvent* channel = EventManager::UserEvent())
        channel->RemoveCallback(EventTable::UserUpdate::MONEY,
                                EventCallback::Bind(this, &EventExample::UpdateUserInfo));
}

void EventExample::UpdateUserInfo(const EventParam& objs) {
    // The payload may be null or hold fewer than two elements; then the indexing is skipped and
    // only the plain line below is logged. With two or more, both lines appear.
    if (objs && objs->size() >= 2)
        DebugEx::Log("updateUserInfo = 第一個參數= " + ElementText((*objs)[0]) +
                     " 第二個參數 = " + ElementText((*objs)[1]));
    DebugEx::Log("updateUserInfo ");
}

}  // namespace Common::Event

ENGINE_TYPE(Common::Event::EventExample, "Common.Event.EventExample") {
    type.Base<engine::Behaviour>()
        .Method("OnClickTest", &Common::Event::EventExample::OnClickTest)
        .Method("OnClickRemoveListener", &Common::Event::EventExample::OnClickRemoveListener);
}
