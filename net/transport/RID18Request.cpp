#include "net/transport/RID18Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

RID18Request::RID18Request() {}
Json RID18Request::GetDebugData() { return Sample(18, Json::Parse("[]")); }
