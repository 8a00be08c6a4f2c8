#include "net/transport/RID17Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

Json RID17Request::GetDebugData() { return Sample(17, Json::Parse("[]")); }
