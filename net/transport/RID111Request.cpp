#include "net/transport/RID111Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::ObjectSample;

RID111Request::RID111Request(Json Data) { SingleValue = Data; }
Json RID111Request::GetDebugData() { return ObjectSample(); }
