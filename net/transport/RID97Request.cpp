#include "net/transport/RID97Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID97Request::RID97Request(int32_t questsIndex) { SingleValue = JsonArrayOf({Json(questsIndex)}); }
Json RID97Request::GetDebugData() { return Sample(97, Json::Parse("[[1,1,100]]")); }
