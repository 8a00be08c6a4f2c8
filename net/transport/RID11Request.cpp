#include "net/transport/RID11Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

RID11Request::RID11Request() {}
Json RID11Request::GetDebugData() { return Sample(11, Json::Parse("{\"list\":[1,2],\"t\":3}")); }
