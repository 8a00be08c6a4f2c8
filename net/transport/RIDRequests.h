/*
 * Gives each request id a class of its own over BaseRequestV2, so a caller picks a request by type
 * and hands its arguments to the constructor. The id and the sample reply come back through
 * virtual overrides, so code that holds only a BaseRequestV2 still gets the right ones. The number
 * in a class name matches what its Rid() returns, except for RIDxxxRequest, which returns 0. None
 * of the classes adds a data member; RID17Request shows the pattern by writing its payload into
 * the inherited SingleValue.
 */
#pragma once

#include "engine/reflect/Any.h"
#include "net/transport/BaseRequestV2.h"
#include "net/transport/GamePlatform.h"
#include "net/transport/LoginPlatform.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Engine::Net {
// An array node of the given items.
Json JsonArrayOf(std::initializer_list<Json> items);
}  // namespace Engine::Net

// The request-id requests: each fixes its rid, builds its payload and gives a sample reply entry
// for the offline control.

class RID0Request : public Engine::Net::BaseRequestV2 {
public:
    // token and bindSsid are both strings, so a call with the two swapped still compiles; keep the
    // order token, then bindSsid.
    RID0Request(GamePlatform gamePlatform, LoginPlatform loginPlatform, const std::string& token, const std::string& bindSsid);
    int32_t Rid() const override { return 0; }
    Json GetDebugData() override;
};

class RID1Request : public Engine::Net::BaseRequestV2 {
public:
    // account, password and ver are three adjacent strings, so only their order tells them apart.
    // timezone is a double, so a fractional value such as 5.5 passes the signature unrounded.
    RID1Request(GamePlatform gamePlatform, const std::string& account, const std::string& password, const std::string& ver, double timezone);
    int32_t Rid() const override { return 1; }
    Json GetDebugData() override;
};

class RID2Request : public Engine::Net::BaseRequestV2 {
public:
    // Takes the login platform and token as RID0Request does, but neither a game platform nor a
    // bindSsid.
    RID2Request(LoginPlatform loginPlatform, const std::string& token);
    int32_t Rid() const override { return 2; }
    Json GetDebugData() override;
};

class RID3Request : public Engine::Net::BaseRequestV2 {
public:
    // explicit stops a plain string from turning silently into a request; the other
    // single-argument constructors in this header are explicit for the same effect.
    explicit RID3Request(const std::string& token);
    int32_t Rid() const override { return 3; }
    Json GetDebugData() override;
};

class RID10Request : public Engine::Net::BaseRequestV2 {
public:
    // The caller decides how many values the array holds; RIDxxxRequest has the same parameter.
    explicit RID10Request(const engine::ObjectArray& message);
    int32_t Rid() const override { return 10; }
    Json GetDebugData() override;
};

class RID11Request : public Engine::Net::BaseRequestV2 {
public:
    RID11Request();
    int32_t Rid() const override { return 11; }
    Json GetDebugData() override;
};

class RID12Request : public Engine::Net::BaseRequestV2 {
public:
    // RID22Request and RID33Request take the same single flag, so the class chosen is what decides
    // which rid goes with it.
    explicit RID12Request(bool isRewardAdv);
    int32_t Rid() const override { return 12; }
    Json GetDebugData() override;
};

class RID16Request : public Engine::Net::BaseRequestV2 {
public:
    RID16Request();
    int32_t Rid() const override { return 16; }
    Json GetDebugData() override;
};

class RID18Request : public Engine::Net::BaseRequestV2 {
public:
    RID18Request();
    int32_t Rid() const override { return 18; }
    Json GetDebugData() override;
};

class RID21Request : public Engine::Net::BaseRequestV2 {
public:
    RID21Request();
    int32_t Rid() const override { return 21; }
    Json GetDebugData() override;
};

class RID22Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID22Request(bool isRewardAdv);
    int32_t Rid() const override { return 22; }
    Json GetDebugData() override;
};

class RID23Request : public Engine::Net::BaseRequestV2 {
public:
    // level comes before exp. Both are numbers that convert into each other, so a swapped call
    // compiles and exp would lose its fraction as an int32_t.
    RID23Request(int32_t level, float exp, bool isRewardAdv);
    int32_t Rid() const override { return 23; }
    Json GetDebugData() override;
};

class RID31Request : public Engine::Net::BaseRequestV2 {
public:
    RID31Request();
    int32_t Rid() const override { return 31; }
    Json GetDebugData() override;
};

class RID32Request : public Engine::Net::BaseRequestV2 {
public:
    // The parameter is an int32_t, so a fractional amount is cut before the constructor sees it:
    // 2.9 arrives as 2.
    explicit RID32Request(int32_t rewardValue);
    int32_t Rid() const override { return 32; }
    Json GetDebugData() override;
};

class RID33Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID33Request(bool isRewardAdv);
    int32_t Rid() const override { return 33; }
    Json GetDebugData() override;
};

class RID41Request : public Engine::Net::BaseRequestV2 {
public:
    RID41Request();
    int32_t Rid() const override { return 41; }
    Json GetDebugData() override;
};

class RID42Request : public Engine::Net::BaseRequestV2 {
public:
    RID42Request();
    int32_t Rid() const override { return 42; }
    Json GetDebugData() override;
};

class RID55Request : public Engine::Net::BaseRequestV2 {
public:
    RID55Request();
    int32_t Rid() const override { return 55; }
    Json GetDebugData() override;
};

class RID56Request : public Engine::Net::BaseRequestV2 {
public:
    RID56Request();
    int32_t Rid() const override { return 56; }
    Json GetDebugData() override;
};

class RID57Request : public Engine::Net::BaseRequestV2 {
public:
    RID57Request();
    int32_t Rid() const override { return 57; }
    Json GetDebugData() override;
};

class RID58Request : public Engine::Net::BaseRequestV2 {
public:
    RID58Request();
    int32_t Rid() const override { return 58; }
    Json GetDebugData() override;
};

class RID61Request : public Engine::Net::BaseRequestV2 {
public:
    RID61Request();
    int32_t Rid() const override { return 61; }
    Json GetDebugData() override;
};

class RID62Request : public Engine::Net::BaseRequestV2 {
public:
    // Takes the whole list in one request instead of one request per entry; the signature accepts
    // an empty vector too.
    explicit RID62Request(const std::vector<std::string>& sendlist);
    int32_t Rid() const override { return 62; }
    Json GetDebugData() override;
};

class RID71Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID71Request(const std::string& id);
    int32_t Rid() const override { return 71; }
    Json GetDebugData() override;
};

class RID81Request : public Engine::Net::BaseRequestV2 {
public:
    RID81Request();
    int32_t Rid() const override { return 81; }
    Json GetDebugData() override;
};

class RID82Request : public Engine::Net::BaseRequestV2 {
public:
    // Has the same shape as RID83Request, one int32_t. An unlock id passed here compiles and makes
    // a request with rid 82 instead of 83.
    explicit RID82Request(int32_t AvatarId);
    int32_t Rid() const override { return 82; }
    Json GetDebugData() override;
};

class RID83Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID83Request(int32_t unLockId);
    int32_t Rid() const override { return 83; }
    Json GetDebugData() override;
};

class RID91Request : public Engine::Net::BaseRequestV2 {
public:
    RID91Request();
    int32_t Rid() const override { return 91; }
    Json GetDebugData() override;
};

class RID92Request : public Engine::Net::BaseRequestV2 {
public:
    RID92Request();
    int32_t Rid() const override { return 92; }
    Json GetDebugData() override;
};

class RID93Request : public Engine::Net::BaseRequestV2 {
public:
    // The data arrives as a ready JSON node, so its shape is up to the caller and the signature
    // does not constrain it. RID101Request and RID111Request take their node the same way.
    explicit RID93Request(Json Data);
    int32_t Rid() const override { return 93; }
    Json GetDebugData() override;
};

class RID96Request : public Engine::Net::BaseRequestV2 {
public:
    // The argument has the same type and name as in RID97Request; only the class, and so rid 96 or
    // 97, tells the two requests apart.
    explicit RID96Request(int32_t questsIndex);
    int32_t Rid() const override { return 96; }
    Json GetDebugData() override;
};

class RID97Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID97Request(int32_t questsIndex);
    int32_t Rid() const override { return 97; }
    Json GetDebugData() override;
};

class RID101Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID101Request(Json receipt);
    int32_t Rid() const override { return 101; }
    Json GetDebugData() override;
};

class RID111Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID111Request(Json Data);
    int32_t Rid() const override { return 111; }
    Json GetDebugData() override;
};

class RID112Request : public Engine::Net::BaseRequestV2 {
public:
    explicit RID112Request(int32_t adsType);
    int32_t Rid() const override { return 112; }
    Json GetDebugData() override;
};

class RID181Request : public Engine::Net::BaseRequestV2 {
public:
    // Both arguments are int32_t, so order is all that separates them: (100, 3) means money 100
    // and activity 3.
    RID181Request(int32_t money, int32_t activity);
    int32_t Rid() const override { return 181; }
    Json GetDebugData() override;
};

class RID182Request : public Engine::Net::BaseRequestV2 {
public:
    // Takes level and exp in the same order as RID23Request, without the reward flag, and goes
    // under rid 182 instead of 23.
    RID182Request(int32_t level, float exp);
    int32_t Rid() const override { return 182; }
    Json GetDebugData() override;
};

class RID888Request : public Engine::Net::BaseRequestV2 {
public:
    RID888Request();
    int32_t Rid() const override { return 888; }
    Json GetDebugData() override;
};

class RIDxxxRequest : public Engine::Net::BaseRequestV2 {
public:
    explicit RIDxxxRequest(const engine::ObjectArray& message);
    int32_t Rid() const override { return 0; }
    Json GetDebugData() override;
};

// With no mail item the payload is [0]; otherwise [KEY, ID] of the item.
class RID17Request : public Engine::Net::BaseRequestV2 {
public:
    // Mail is deduced from the argument, so this header needs no mail type. The type passed must
    // have KEY and ID members from which a Json can be built.
    template <class Mail>
    explicit RID17Request(const Mail* info) {
        // The null test comes first, so the members are read only from a real item. With KEY 5 and
        // ID 9 the payload is [5,9]; a null pointer of a mail type gives [0].
        SingleValue = info ? Engine::Net::JsonArrayOf({Json(info->KEY), Json(info->ID)}) : Engine::Net::JsonArrayOf({Json(0)});
    }
    // A literal nullptr has type std::nullptr_t, from which Mail cannot be deduced, so it needs
    // this overload to compile. The result equals that of a null mail pointer.
    explicit RID17Request(std::nullptr_t) { SingleValue = Engine::Net::JsonArrayOf({Json(0)}); }
    int32_t Rid() const override { return 17; }
    Json GetDebugData() override;
};
