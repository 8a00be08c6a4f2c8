#include "net/transport/RID91Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

namespace {

Json QuestStatusSample() {
    Json quests = Json::New();
    for (int32_t id = 1001; id <= 1009; ++id) quests.Set(std::to_string(id), JsonArrayOf({Json(0), Json(1)}));
    for (int32_t id = 2001; id <= 2029; ++id) quests.Set(std::to_string(id), JsonArrayOf({Json(0), Json(1)}));
    return quests;
}

}  // namespace

RID91Request::RID91Request() {}
Json RID91Request::GetDebugData() { return Sample(91, QuestStatusSample()); }
