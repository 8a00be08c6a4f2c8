#include "net/transport/RID31Request.h"

#include "core/timer/TimerEx.h"
#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID31Request::RID31Request() {}
Json RID31Request::GetDebugData() {
    return Sample(31, JsonArrayOf({Json(1), Json(static_cast<int64_t>(TimerEx::Add(100000)))}));
}
