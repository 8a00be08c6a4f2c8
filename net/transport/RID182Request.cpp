#include "net/transport/RID182Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID182Request::RID182Request(int32_t level, float exp) { SingleValue = JsonArrayOf({Json(level), Json(exp)}); }
Json RID182Request::GetDebugData() { return Sample(182, Json::Parse("[]")); }
