#pragma once

#include "net/IResponse.h"
#include "slot/framework/protocol/ProtocolJson.h"

#include <exception>
#include <optional>
#include <string>

namespace Korvane::Slot {

// The entity of a queued reply read as T; none, with the reason in `error`, when the reply has no
// entity object or it does not map.
template <class T>
std::optional<T> ReadEntity(const IResponse& reply, std::string& error) {
    const std::string text = reply.entity.value_or("");
    if (text.find('{') == std::string::npos) {
        error = "the reply " + reply.code.value_or("") + " carries no entity";
        return std::nullopt;
    }
    try {
        return Protocol::FromJsonText<T>(text);
    } catch (const std::exception& e) {
        error = "the reply " + reply.code.value_or("") + " cannot be read: " + e.what();
        return std::nullopt;
    }
}

}  // namespace Korvane::Slot
