/*
 * Holds the single shared request envelope, the refill for requests without an entity, and the
 * envelope's field list.
 */
#include "net/IRequest.h"

#include "net/DataStruct/RecordMapping.h"

IRequest& IRequest::Shared() {
    // Built on the first call and then reused, so references returned by New all name this one
    // object.
    static IRequest instance;
    return instance;
}

IRequest& IRequest::New(std::string _code, std::nullptr_t) {
    IRequest& shared = Shared();
    shared.code = std::move(_code);
    shared.entity = std::string();
    return shared;
}

LOBBY_RECORD(IRequest, code, entity)
