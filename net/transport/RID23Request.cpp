#include "net/transport/RID23Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID23Request::RID23Request(int32_t level, float exp, bool isRewardAdv) {
    SingleValue = JsonArrayOf({Json(level), Json(exp), Json(isRewardAdv)});
}
Json RID23Request::GetDebugData() { return Sample(23, Json::Parse("[]")); }
