#include "net/transport/RID2Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID2Request::RID2Request(LoginPlatform loginPlatform, const std::string& token) {
    SingleValue = JsonArrayOf({Json(static_cast<int32_t>(loginPlatform)), Json(token)});
}
Json RID2Request::GetDebugData() { return Sample(2, JsonArrayOf({Json("10001"), Json("20002")})); }
