#include "net/transport/RID92Request.h"

#include "core/timer/TimerEx.h"
#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

namespace {

Json QuestListSample() {
    Json list = Json::New();
    list.Set("dy", JsonArrayOf({Json::Parse("[1,2,3,4,5,6,7,8,9]"),
                                JsonArrayOf({Json(static_cast<int64_t>(TimerEx::Add(60)))})}));
    list.Set("ah", Json::Parse("[1,2,3,4,5,6,7,8,9,10,11,12,13]"));
    return list;
}

}  // namespace

RID92Request::RID92Request() {}
Json RID92Request::GetDebugData() { return Sample(92, QuestListSample()); }
