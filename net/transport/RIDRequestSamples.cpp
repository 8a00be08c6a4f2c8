#include "net/transport/RIDRequestSamples.h"

#include "net/transport/JsonArrayOf.h"

using Engine::Net::JsonArrayOf;

Json RIDRequestSamples::Sample(int32_t rid, Json data) { return JsonArrayOf({Json(rid), Json(0), std::move(data)}); }

Json RIDRequestSamples::ObjectSample() { return Json::Parse("{\"status\":0,\"data\":{\"ok\":1}}"); }
