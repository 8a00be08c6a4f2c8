#include "net/transport/RID57Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

RID57Request::RID57Request() {}
Json RID57Request::GetDebugData() { return Sample(57, Json::Parse("[[1,1,100]]")); }
