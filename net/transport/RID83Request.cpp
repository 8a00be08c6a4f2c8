#include "net/transport/RID83Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID83Request::RID83Request(int32_t unLockId) { SingleValue = JsonArrayOf({Json(unLockId)}); }
Json RID83Request::GetDebugData() { return Sample(83, Json(1)); }
