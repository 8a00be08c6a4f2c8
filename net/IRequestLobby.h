#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "net/DataStruct/ServerCommonData.h"

#include <string>

// A lobby request already serialised to JSON text. One shared envelope, refilled by every New.
class IRequestLobby {
public:
    IRequestLobby() = default;

    // Fills the body's token and member id with their place-holder texts (the web service puts the
    // current token in on sending), its base URL when `url` is given, and serialises it.
    template <class T>
    static IRequestLobby& New(T& _body, const std::string& url) {
        _body.baseQorToken = "InitModel.GetInstance().GetQorToken()";
        if (!url.empty()) _body.baseUrl = url;
        _body.memberId = "InitModel.GetInstance().GetMemberId()";
        Shared().requestJson = lobbyrecord::ToText(_body);
        return Shared();
    }

    const std::string& GetRequestJson() const { return requestJson; }
    IRequestLobby Clone() const { return *this; }

protected:
    std::string GenSerialNo() const { return ""; }

private:
    static IRequestLobby& Shared();

    std::string requestJson;
};
