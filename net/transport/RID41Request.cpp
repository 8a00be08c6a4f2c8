#include "net/transport/RID41Request.h"

#include "core/timer/TimerEx.h"
#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID41Request::RID41Request() {}
Json RID41Request::GetDebugData() {
    return Sample(41, JsonArrayOf({Json(1), Json(2), Json(static_cast<int64_t>(TimerEx::Add(300)))}));
}
