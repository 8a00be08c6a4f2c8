#include "net/transport/RID0Request.h"

#include "engine/device/DeviceInfo.h"
#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID0Request::RID0Request(GamePlatform gamePlatform, LoginPlatform loginPlatform, const std::string& token,
                         const std::string& bindSsid) {
    SingleValue = JsonArrayOf({Json(static_cast<int32_t>(gamePlatform)), Json(static_cast<int32_t>(loginPlatform)),
                               Json(token), Json(bindSsid), Json(engine::DeviceInfo::deviceUniqueIdentifier())});
}
Json RID0Request::GetDebugData() { return Sample(0, JsonArrayOf({Json("guest1024"), Json("pw1024")})); }
