#include "net/transport/RID61Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::ObjectSample;

RID61Request::RID61Request() {}
Json RID61Request::GetDebugData() { return ObjectSample(); }
