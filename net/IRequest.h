#pragma once

// The full JSON library: New writes its entity in a template.
#include "net/DataStruct/RecordMapping.h"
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
        lobbyrecord::Json j;
        to_json(j, _entity);
        IRequest& shared = Shared();
        shared.code = std::move(_code);
        shared.entity = j.dump(-1, ' ', false, lobbyrecord::Json::error_handler_t::replace);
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
