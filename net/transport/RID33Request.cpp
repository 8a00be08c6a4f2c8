#include "net/transport/RID33Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::ObjectSample;

RID33Request::RID33Request(bool isRewardAdv) { SingleValue = JsonArrayOf({Json(isRewardAdv)}); }
Json RID33Request::GetDebugData() { return ObjectSample(); }
