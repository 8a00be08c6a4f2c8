#include "net/transport/RID58Request.h"

#include "core/timer/TimerEx.h"
#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

RID58Request::RID58Request() {}
Json RID58Request::GetDebugData() { return Sample(58, Json(TimerEx::Add(0))); }
