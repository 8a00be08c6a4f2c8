#include "net/IResponse.h"

#include "net/DataStruct/RecordMapping.h"

LOBBY_DERIVED_RECORD(IResponse, ServerCommonData, code, entity)
