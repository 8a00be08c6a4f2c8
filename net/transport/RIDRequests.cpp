#include "net/transport/RIDRequests.h"

#include "core/DebugEx.h"
#include "core/timer/TimerEx.h"
#include "engine/device/DeviceInfo.h"

using Engine::Net::JsonArrayOf;

Json Engine::Net::JsonArrayOf(std::initializer_list<Json> items) {
    Json array = Json::New();
    array.SetIsArray(true);
    for (const Json& item : items) array.AddItem(item);
    return array;
}

namespace {

// [rid, 0, data]: the array-shaped reply entry.
Json Sample(int32_t rid, Json data) { return JsonArrayOf({Json(rid), Json(0), std::move(data)}); }

// The object-shaped entry {"status": 0, "data": {}}.
Json ObjectSample() { return Json::Parse("{\"status\":0,\"data\":{\"ok\":1}}"); }

Json SettingsSample() {
    Json settings = Json::New();
    const char* names[] = {"startgamemoney", "fbrewards", "timerewardsgap", "timerewards", "friendsmax",
                           "timeupdate", "totalbetmax", "invitebonus", "gameupdate", "coupontime",
                           "couponmoney", "coupontype", "couponmultiple", "newlucklevel", "newluckbouns",
                           "luclywildstart", "luclywildend", "normalwildstart", "normalwildend", "limitmaxlevel"};
    int32_t value = 1;
    for (const char* name : names) settings.Set(name, Json(value++));
    settings.Set("gamertp", Json::Parse("{\"1001\":\"95&96&97\",\"1002\":\"95&96&97\",\"2001\":\"94&95&96\",\"2002\":\"94&95&96\"}"));
    return settings;
}

Json QuestStatusSample() {
    Json quests = Json::New();
    for (int32_t id = 1001; id <= 1009; ++id) quests.Set(std::to_string(id), JsonArrayOf({Json(0), Json(1)}));
    for (int32_t id = 2001; id <= 2029; ++id) quests.Set(std::to_string(id), JsonArrayOf({Json(0), Json(1)}));
    return quests;
}

Json QuestListSample() {
    Json list = Json::New();
    list.Set("dy", JsonArrayOf({Json::Parse("[1,2,3,4,5,6,7,8,9]"),
                                JsonArrayOf({Json(static_cast<int64_t>(TimerEx::Add(60)))})}));
    list.Set("ah", Json::Parse("[1,2,3,4,5,6,7,8,9,10,11,12,13]"));
    return list;
}

Json SendList(const std::vector<std::string>& sendlist) {
    Json list = Json::New();
    list.SetIsArray(true);
    for (const std::string& id : sendlist) list.AddItem(Json(id));
    DebugEx::Log("發送清單:", list.ToString());
    return list;
}

}  // namespace

RID0Request::RID0Request(GamePlatform gamePlatform, LoginPlatform loginPlatform, const std::string& token, const std::string& bindSsid) { SingleValue = JsonArrayOf({Json(static_cast<int32_t>(gamePlatform)), Json(static_cast<int32_t>(loginPlatform)), Json(token), Json(bindSsid), Json(engine::DeviceInfo::deviceUniqueIdentifier())}); }
Json RID0Request::GetDebugData() { return Sample(0, JsonArrayOf({Json("guest1024"), Json("pw1024")})); }

RID1Request::RID1Request(GamePlatform gamePlatform, const std::string& account, const std::string& password, const std::string& ver, double timezone) { SingleValue = JsonArrayOf({Json(static_cast<int32_t>(gamePlatform)), Json(account), Json(password), Json(ver), Json(timezone)}); }
Json RID1Request::GetDebugData() { return Sample(1, JsonArrayOf({Json("100234"), Json("abcdefghijklmnopqrstuvwxyz"), Json("a1b2c3")})); }

RID2Request::RID2Request(LoginPlatform loginPlatform, const std::string& token) { SingleValue = JsonArrayOf({Json(static_cast<int32_t>(loginPlatform)), Json(token)}); }
Json RID2Request::GetDebugData() { return Sample(2, JsonArrayOf({Json("10001"), Json("20002")})); }

RID3Request::RID3Request(const std::string& token) { SingleValue = JsonArrayOf({Json(token)}); }
Json RID3Request::GetDebugData() { return Sample(3, JsonArrayOf({Json("EAAGsampleaccesstoken0123456789")})); }

RID10Request::RID10Request(const engine::ObjectArray& message) { SingleValue = Json::Parse(message); }
Json RID10Request::GetDebugData() { return Sample(10, Json::Parse("[[1,1,100]]")); }

RID11Request::RID11Request() {  }
Json RID11Request::GetDebugData() { return Sample(11, Json::Parse("{\"list\":[1,2],\"t\":3}")); }

RID12Request::RID12Request(bool isRewardAdv) { SingleValue = JsonArrayOf({Json(isRewardAdv)}); }
Json RID12Request::GetDebugData() { return Sample(12, Json::Parse("[1,2,3]")); }

RID16Request::RID16Request() {  }
Json RID16Request::GetDebugData() { return Sample(16, JsonArrayOf({Json(1), Json(2), Json(TimerEx::Add(10000))})); }

RID18Request::RID18Request() {  }
Json RID18Request::GetDebugData() { return Sample(18, Json::Parse("[]")); }

RID21Request::RID21Request() {  }
Json RID21Request::GetDebugData() { return Sample(21, JsonArrayOf({Json(1), Json(2), Json(static_cast<int64_t>(TimerEx::Add(10000)))})); }

RID22Request::RID22Request(bool isRewardAdv) { SingleValue = JsonArrayOf({Json(isRewardAdv)}); }
Json RID22Request::GetDebugData() { return Sample(22, Json::Parse("[[1,1,100]]")); }

RID23Request::RID23Request(int32_t level, float exp, bool isRewardAdv) { SingleValue = JsonArrayOf({Json(level), Json(exp), Json(isRewardAdv)}); }
Json RID23Request::GetDebugData() { return Sample(23, Json::Parse("[]")); }

RID31Request::RID31Request() {  }
Json RID31Request::GetDebugData() { return Sample(31, JsonArrayOf({Json(1), Json(static_cast<int64_t>(TimerEx::Add(100000)))})); }

RID32Request::RID32Request(int32_t rewardValue) { SingleValue = JsonArrayOf({Json(rewardValue)}); }
Json RID32Request::GetDebugData() { return Sample(32, Json::Parse("[1,2,3,4,5]")); }

RID33Request::RID33Request(bool isRewardAdv) { SingleValue = JsonArrayOf({Json(isRewardAdv)}); }
Json RID33Request::GetDebugData() { return ObjectSample(); }

RID41Request::RID41Request() {  }
Json RID41Request::GetDebugData() { return Sample(41, JsonArrayOf({Json(1), Json(2), Json(static_cast<int64_t>(TimerEx::Add(300)))})); }

RID42Request::RID42Request() {  }
Json RID42Request::GetDebugData() { return Sample(42, Json::Parse("[[1,1,100]]")); }

RID55Request::RID55Request() {  }
Json RID55Request::GetDebugData() { return Sample(55, SettingsSample()); }

RID56Request::RID56Request() {  }
Json RID56Request::GetDebugData() { return Sample(56, Json::Parse("{\"account\":\"guest1024\",\"nickname\":\"Guest\",\"level\":\"1\",\"exp\":\"0\",\"avatar\":\"1\"}")); }

RID57Request::RID57Request() {  }
Json RID57Request::GetDebugData() { return Sample(57, Json::Parse("[[1,1,100]]")); }

RID58Request::RID58Request() {  }
Json RID58Request::GetDebugData() { return Sample(58, Json(TimerEx::Add(0))); }

RID61Request::RID61Request() {  }
Json RID61Request::GetDebugData() { return ObjectSample(); }

RID62Request::RID62Request(const std::vector<std::string>& sendlist) { SingleValue = SendList(sendlist); }
Json RID62Request::GetDebugData() { return ObjectSample(); }

RID71Request::RID71Request(const std::string& id) { SingleValue = JsonArrayOf({Json(id)}); }
Json RID71Request::GetDebugData() { return Sample(71, Json::Parse("[1,2]")); }

RID81Request::RID81Request() {  }
Json RID81Request::GetDebugData() { return Sample(81, Json::Parse("[1,2,3,4,5]")); }

RID82Request::RID82Request(int32_t AvatarId) { SingleValue = JsonArrayOf({Json(AvatarId)}); }
Json RID82Request::GetDebugData() { return Sample(82, Json::Parse("[]")); }

RID83Request::RID83Request(int32_t unLockId) { SingleValue = JsonArrayOf({Json(unLockId)}); }
Json RID83Request::GetDebugData() { return Sample(83, Json(1)); }

RID91Request::RID91Request() {  }
Json RID91Request::GetDebugData() { return Sample(91, QuestStatusSample()); }

RID92Request::RID92Request() {  }
Json RID92Request::GetDebugData() { return Sample(92, QuestListSample()); }

RID93Request::RID93Request(Json Data) { SingleValue = Data; }
Json RID93Request::GetDebugData() { return Sample(93, Json::Parse("[]")); }

RID96Request::RID96Request(int32_t questsIndex) { SingleValue = JsonArrayOf({Json(questsIndex)}); }
Json RID96Request::GetDebugData() { return Sample(96, Json::Parse("[[1,1,100]]")); }

RID97Request::RID97Request(int32_t questsIndex) { SingleValue = JsonArrayOf({Json(questsIndex)}); }
Json RID97Request::GetDebugData() { return Sample(97, Json::Parse("[[1,1,100]]")); }

RID101Request::RID101Request(Json receipt) { SingleValue = receipt; }
Json RID101Request::GetDebugData() { return ObjectSample(); }

RID111Request::RID111Request(Json Data) { SingleValue = Data; }
Json RID111Request::GetDebugData() { return ObjectSample(); }

RID112Request::RID112Request(int32_t adsType) { SingleValue = JsonArrayOf({Json(adsType)}); }
Json RID112Request::GetDebugData() { return ObjectSample(); }

RID181Request::RID181Request(int32_t money, int32_t activity) { (void)activity;
    SingleValue = JsonArrayOf({Json(money)}); }
Json RID181Request::GetDebugData() { return Sample(181, Json::Parse("[]")); }

RID182Request::RID182Request(int32_t level, float exp) { SingleValue = JsonArrayOf({Json(level), Json(exp)}); }
Json RID182Request::GetDebugData() { return Sample(182, Json::Parse("[]")); }

RID888Request::RID888Request() {  }
Json RID888Request::GetDebugData() { return ObjectSample(); }

RIDxxxRequest::RIDxxxRequest(const engine::ObjectArray& message) { SingleValue = Json::Parse(message); }
Json RIDxxxRequest::GetDebugData() { return ObjectSample(); }

Json RID17Request::GetDebugData() { return Sample(17, Json::Parse("[]")); }
