#include "net/transport/RID32Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID32Request::RID32Request(int32_t rewardValue) { SingleValue = JsonArrayOf({Json(rewardValue)}); }
Json RID32Request::GetDebugData() { return Sample(32, Json::Parse("[1,2,3,4,5]")); }
