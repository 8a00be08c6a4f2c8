#include "net/transport/RID181Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID181Request::RID181Request(int32_t money, int32_t activity) {
    (void)activity;
    SingleValue = JsonArrayOf({Json(money)});
}
Json RID181Request::GetDebugData() { return Sample(181, Json::Parse("[]")); }
