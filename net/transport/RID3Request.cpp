#include "net/transport/RID3Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID3Request::RID3Request(const std::string& token) { SingleValue = JsonArrayOf({Json(token)}); }
Json RID3Request::GetDebugData() { return Sample(3, JsonArrayOf({Json("EAAGsampleaccesstoken0123456789")})); }
