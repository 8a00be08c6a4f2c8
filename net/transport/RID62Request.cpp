#include "net/transport/RID62Request.h"

#include "core/DebugEx.h"
#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::ObjectSample;

namespace {

Json SendList(const std::vector<std::string>& sendlist) {
    Json list = Json::New();
    list.SetIsArray(true);
    for (const std::string& id : sendlist) list.AddItem(Json(id));
    DebugEx::Log("發送清單:", list.ToString());
    return list;
}

}  // namespace

RID62Request::RID62Request(const std::vector<std::string>& sendlist) { SingleValue = SendList(sendlist); }
Json RID62Request::GetDebugData() { return ObjectSample(); }
