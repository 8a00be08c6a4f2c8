#include "net/transport/RID22Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID22Request::RID22Request(bool isRewardAdv) { SingleValue = JsonArrayOf({Json(isRewardAdv)}); }
Json RID22Request::GetDebugData() { return Sample(22, Json::Parse("[[1,1,100]]")); }
