#pragma once

#include "bingo/base/INotification.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

// Start-up of the build embedded in a web page: pumps the model, loads the game scene once it
// can, and shows a reconnect notice after a disconnect. Its test login comes from the settings
// file "quenmoor_client".
class InitDone : public engine::Behaviour, public INotification {
public:
    struct LOGIN_GAME_HALL_REQ {
        std::string partnerID, webID, memberID, password, mNum;
        int32_t gameType = 0;
        std::string typeID;
        int32_t dealerID = 0;
    };

    engine::Ref<engine::Transform> signalSign;
    engine::Ref<engine::GameObject> loadAnimation;
    std::string ServerAddress;
    std::string ServerApplication = "BingoGameServer";
    std::string m_sLoginInfo;
    int64_t m_lEGMID = 9;
    uint8_t m_byGameType = 3;
    std::string m_sPlayID;
    std::string m_sPassword;
    int32_t m_iPartnerID = 1;
    int64_t m_lWebID = 1;
    float m_fDisplayTime = 5;

    InitDone();

    void OnNotify(const Notification& notify) override;
    // The ticket's parts: builds ServerAddress from them; fewer than seven parts are refused.
    void Login(const std::vector<std::string>& t);

    bool ShowReconnect() const { return m_bShowReconnect; }

protected:
    void Awake() override;
    void Start() override { m_bShowReconnect = false; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool m_bShowReconnect = false;
    bool m_bIsRPCServerConnect = false;
    bool m_bIsLoginSuccess = false;
    bool m_bIsLoadLevel = false;
};

}  // namespace Korvane::Bingo::Client
