#include "net/transport/RID82Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID82Request::RID82Request(int32_t AvatarId) { SingleValue = JsonArrayOf({Json(AvatarId)}); }
Json RID82Request::GetDebugData() { return Sample(82, Json::Parse("[]")); }
