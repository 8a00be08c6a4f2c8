#include "net/transport/RID16Request.h"

#include "core/timer/TimerEx.h"
#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID16Request::RID16Request() {}
Json RID16Request::GetDebugData() { return Sample(16, JsonArrayOf({Json(1), Json(2), Json(TimerEx::Add(10000))})); }
