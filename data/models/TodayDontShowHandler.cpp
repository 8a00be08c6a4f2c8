#include "data/models/TodayDontShowHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/OrderedMap.h"
#include "net/json/JsonMapper.h"

#include <cstdint>

// Stored as JSON by the pop-up flow: the field names are the stored keys.
ENGINE_TYPE(TodayDontShowHandler, "TodayDontShowHandler") {
    JsonMapper::Field(type, "PopHideList", &TodayDontShowHandler::PopHideList);
    JsonMapper::Field(type, "DateFlag", &TodayDontShowHandler::DateFlag);
}
