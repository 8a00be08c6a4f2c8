#include "net/transport/RID888Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::ObjectSample;

RID888Request::RID888Request() {}
Json RID888Request::GetDebugData() { return ObjectSample(); }
