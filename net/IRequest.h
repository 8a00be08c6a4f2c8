#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "net/DataStruct/ServerCommonData.h"

#include <cstddef>
#include <optional>
#include <string>

// The request envelope of the slot game server: a code and the entity record as JSON text. One
// shared envelope, refilled by every New; hand it to the transport before the next New.
class IRequest {
public:
    IRequest() = default;

    template <class E>
    static IRequest& New(std::string _code, const E& _entity) {
        std::string text = lobbyrecord::ToText(_entity);
        IRequest& shared = Shared();
        shared.code = std::move(_code);
        shared.entity = std::move(text);
        return shared;
    }
    // No entity: it travels as "".
    static IRequest& New(std::string _code, std::nullptr_t);

    std::optional<std::string> code = std::string();
    std::optional<std::string> entity = std::string();

protected:
    std::string GenSerialNo() const { return ""; }

private:
    static IRequest& Shared();
};
LOBBY_RECORD_DECL(IRequest)
