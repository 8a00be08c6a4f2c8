#include "net/transport/RID101Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::ObjectSample;

RID101Request::RID101Request(Json receipt) { SingleValue = receipt; }
Json RID101Request::GetDebugData() { return ObjectSample(); }
