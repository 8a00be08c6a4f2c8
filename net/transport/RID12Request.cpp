#include "net/transport/RID12Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID12Request::RID12Request(bool isRewardAdv) { SingleValue = JsonArrayOf({Json(isRewardAdv)}); }
Json RID12Request::GetDebugData() { return Sample(12, Json::Parse("[1,2,3]")); }
