#include "net/transport/RID21Request.h"

#include "core/timer/TimerEx.h"
#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID21Request::RID21Request() {}
Json RID21Request::GetDebugData() {
    return Sample(21, JsonArrayOf({Json(1), Json(2), Json(static_cast<int64_t>(TimerEx::Add(10000)))}));
}
