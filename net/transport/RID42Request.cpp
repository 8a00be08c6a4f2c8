#include "net/transport/RID42Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

RID42Request::RID42Request() {}
Json RID42Request::GetDebugData() { return Sample(42, Json::Parse("[[1,1,100]]")); }
