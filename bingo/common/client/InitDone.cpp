/*
 * Sets up the notification centre and the title's model in Awake, then drives the rest from
 * Update: it pumps the current model, starts the load animation once the game scene can be loaded,
 * and counts down after a disconnect. OnNotify merely sets the flag that this countdown waits for.
 * Login is registered by name with the engine's reflection and builds ServerAddress from a ticket.
 */
#include "bingo/common/client/InitDone.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "engine/anim/Animation.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Settings.h"

namespace Korvane::Bingo::Client {

ENGINE_TYPE(InitDone, "Korvane.Bingo.Client.InitDone") {
    type.Base<engine::Behaviour>().Method("Login", &InitDone::Login);
}

namespace {
// The scene the embedded build starts.
constexpr const char* kGameScene = "GameBase";
}  // namespace

InitDone::InitDone()
    : ServerAddress(engine::Settings::Value<std::string>("quenmoor_client", "webServerAddress", "127.0.0.1:5055")),
      m_sPlayID(engine::Settings::Value<std::string>("quenmoor_client", "webPlayerId", "")),
      m_sPassword(engine::Settings::Value<std::string>("quenmoor_client", "webPassword", "")) {}

void InitDone::Awake() {
    PBNotificationCenter::Instance();
    PBDebug::Log("PBNotificationCenter init done!");
    RIZori::PatternBingoModel::ForTitle(BingoProtocol::GameType::Quenmoor);
    PBDebug::Log("PatternBingoManager init done!");
    m_bIsRPCServerConnect = true;
    m_bIsLoginSuccess = false;
    m_bIsLoadLevel = true;
}

void InitDone::OnEnable() {
    for (int32_t code : {BingoNotice::ErrorCode, BingoNotice::Disconnect})
        PBNotificationCenter::Instance().Attach(this, code);
}

void InitDone::OnDisable() {
    for (int32_t code : {BingoNotice::ErrorCode, BingoNotice::Disconnect})
        PBNotificationCenter::Instance().Detach(this, code);
}

// ErrorCode is attached too, but it changes nothing here.
void InitDone::OnNotify(const Notification& notify) {
    if (notify.m_iMsgCode == BingoNotice::Disconnect) m_bShowReconnect = true;
}

void InitDone::Update() {
    if (RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current()) model->Update();
    // The time runs down only after a disconnect, from 5 by default. The frame that takes it to
    // zero or below sends the message; later frames fail the first test, so it goes out once.
    if (m_fDisplayTime > 0 && m_bShowReconnect) {
        m_fDisplayTime -= engine::Time::deltaTime();
        if (m_fDisplayTime <= 0)
            gameObject()->SendMessage("WebServerOnDisconnect", engine::SendMessageOptions::DontRequireReceiver);
    }
    if (m_bIsLoadLevel && m_bIsRPCServerConnect && engine::SceneManager::CanLoad(kGameScene)) {
        // Cleared before the animation starts, so later frames do not start it again.
        m_bIsLoadLevel = false;
        if (loadAnimation)
            if (auto* animation = loadAnimation->GetComponent<engine::Animation>()) animation->Play();
    }
}

void InitDone::Login(const std::vector<std::string>& t) {
    // A short ticket would be read past its end.
    if (t.size() < 7) {
        PBDebug::LogError("Login ticket has " + std::to_string(t.size()) + " parts");
        return;
    }
    // With parts a to g in order and the default application, the result is
    // f_g_BingoGameServer_d_3_c_e_a_b.
    ServerAddress =
        t[5] + "_" + t[6] + "_" + ServerApplication + "_" + t[3] + "_3_" + t[2] + "_" + t[4] + "_" + t[0] + "_" + t[1];
}

}  // namespace Korvane::Bingo::Client
