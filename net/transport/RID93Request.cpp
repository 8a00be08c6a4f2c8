#include "net/transport/RID93Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

RID93Request::RID93Request(Json Data) { SingleValue = Data; }
Json RID93Request::GetDebugData() { return Sample(93, Json::Parse("[]")); }
