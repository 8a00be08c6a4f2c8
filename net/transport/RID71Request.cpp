#include "net/transport/RID71Request.h"

#include "net/transport/JsonArrayOf.h"
#include "net/transport/RIDRequestSamples.h"

using Engine::Net::JsonArrayOf;
using RIDRequestSamples::Sample;

RID71Request::RID71Request(const std::string& id) { SingleValue = JsonArrayOf({Json(id)}); }
Json RID71Request::GetDebugData() { return Sample(71, Json::Parse("[1,2]")); }
