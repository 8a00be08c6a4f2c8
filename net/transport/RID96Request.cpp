#include "net/transport/RID96Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID96Request::RID96Request(int32_t questsIndex) { SingleValue = JsonArrayOf({Json(questsIndex)}); }
Json RID96Request::GetDebugData() { return Sample(96, Json::Parse("[[1,1,100]]")); }
