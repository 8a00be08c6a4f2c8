#include "net/transport/RID56Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

RID56Request::RID56Request() {}
Json RID56Request::GetDebugData() {
    return Sample(
        56, Json::Parse(
                "{\"account\":\"guest1024\",\"nickname\":\"Guest\",\"level\":\"1\",\"exp\":\"0\",\"avatar\":\"1\"}"));
}
