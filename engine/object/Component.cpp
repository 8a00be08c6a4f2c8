/*
 * Answers for the GameObject that holds the component, forwarding its name, tag, transform and
 * messages. While gameObject_ is null, as in a copy not yet attached, the name is the one stored
 * in the component itself, the tag reads "Untagged", the transform is null and messages are
 * dropped without a log entry.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::SetName(std::string name) {
    if (gameObject_)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

const std::string& Component::tag() const {
    // Static because tag() returns a reference, which has to stay valid after the call.
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Component::SendMessage(std::string_view methodName, SendMessageOptions options) {
    if (gameObject_) gameObject_->SendMessage(methodName, options);
}
void Component::SendMessage(std::string_view methodName, const Any& value, SendMessageOptions options) {
    if (gameObject_) gameObject_->SendMessage(methodName, value, options);
}
void Component::SendMessageUpwards(std::string_view methodName, const Any& value, SendMessageOptions options) {
    if (gameObject_) gameObject_->SendMessageUpwards(methodName, value, options);
}
void Component::BroadcastMessage(std::string_view methodName, const Any& value, SendMessageOptions options) {
    if (gameObject_) gameObject_->BroadcastMessage(methodName, value, options);
}

}  // namespace engine
