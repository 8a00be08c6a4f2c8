#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "net/DataStruct/ServerCommonData.h"

#include <optional>
#include <string>

// The reply envelope of the slot game server.
class IResponse : public ServerCommonData {
public:
    std::optional<std::string> code;
    std::optional<std::string> entity;

    // Maps the entity text onto a new T; throws nlohmann's errors when it does not map.
    template <class T>
    T GetEntity() const {
        T value{};
        lobbyrecord::FromText(entity.value_or("null"), value);
        return value;
    }
};
LOBBY_RECORD_DECL(IResponse)
