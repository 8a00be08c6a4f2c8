#include "net/transport/RID1Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID1Request::RID1Request(GamePlatform gamePlatform, const std::string& account, const std::string& password,
                         const std::string& ver, double timezone) {
    SingleValue = JsonArrayOf(
        {Json(static_cast<int32_t>(gamePlatform)), Json(account), Json(password), Json(ver), Json(timezone)});
}
Json RID1Request::GetDebugData() {
    return Sample(1, JsonArrayOf({Json("100234"), Json("abcdefghijklmnopqrstuvwxyz"), Json("a1b2c3")}));
}
