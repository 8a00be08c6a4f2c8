#include "net/transport/RID112Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::ObjectSample;

RID112Request::RID112Request(int32_t adsType) { SingleValue = JsonArrayOf({Json(adsType)}); }
Json RID112Request::GetDebugData() { return ObjectSample(); }
