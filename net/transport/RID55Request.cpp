#include "net/transport/RID55Request.h"

#include "net/transport/RIDRequestSamples.h"

using RIDRequestSamples::Sample;

namespace {

Json SettingsSample() {
    Json settings = Json::New();
    const char* names[] = {"startgamemoney", "fbrewards",    "timerewardsgap",  "timerewards",   "friendsmax",
                           "timeupdate",     "totalbetmax",  "invitebonus",     "gameupdate",    "coupontime",
                           "couponmoney",    "coupontype",   "couponmultiple",  "newlucklevel",  "newluckbouns",
                           "luclywildstart", "luclywildend", "normalwildstart", "normalwildend", "limitmaxlevel"};
    int32_t value = 1;
    for (const char* name : names) settings.Set(name, Json(value++));
    settings.Set(
        "gamertp",
        Json::Parse("{\"1001\":\"95&96&97\",\"1002\":\"95&96&97\",\"2001\":\"94&95&96\",\"2002\":\"94&95&96\"}"));
    return settings;
}

}  // namespace

RID55Request::RID55Request() {}
Json RID55Request::GetDebugData() { return Sample(55, SettingsSample()); }
