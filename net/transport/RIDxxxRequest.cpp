/*
 * Parses the caller's object array into the payload and answers debug calls with the shared object
 * sample.
 */
#include "net/transport/RIDxxxRequest.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::ObjectSample;

RIDxxxRequest::RIDxxxRequest(const engine::ObjectArray& message) { SingleValue = Json::Parse(message); }
Json RIDxxxRequest::GetDebugData() { return ObjectSample(); }
