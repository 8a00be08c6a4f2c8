#include "net/transport/RID81Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

RID81Request::RID81Request() {}
Json RID81Request::GetDebugData() { return Sample(81, Json::Parse("[1,2,3,4,5]")); }
