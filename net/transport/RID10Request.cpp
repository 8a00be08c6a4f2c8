#include "net/transport/RID10Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

RID10Request::RID10Request(const engine::ObjectArray& message) { SingleValue = Json::Parse(message); }
Json RID10Request::GetDebugData() { return Sample(10, Json::Parse("[[1,1,100]]")); }
