/*
 * Takes the game from its start to its first scene: connects, sends the init request, loads the
 * extra scenes and requests Transition. ProcessInitFlow is the coroutine that holds this order
 * together, polling shared state while replies arrive by message. OnInitResponse fills
 * initProxy->entity, which ends the wait, and Fail sets failed_, which ends the routine with no
 * state change. waitingInit_ tells whether a failed request is the init request.
 */
#include "slot/framework/flows/InitFlowCmd.h"

#include "app/bridge/GameBridge.h"
#include "app/bridge/GameEvent.h"
#include "core/MessageListenerAttribute.h"
#include "core/Waiter.h"
#include "engine/audio/AudioListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/LoadingProxy.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/flows/ReplyEntity.h"
#include "slot/framework/models/GuideProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/protocol/RequestRecords.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

namespace {

constexpr const char* kGameScene = "SlotScene";  // the scene the added scenes merge into
constexpr float kProgressStep = 0.02f;
constexpr float kProgressTick = 0.003f;  // seconds

// Moves every root of `name`'s scene into the game scene and drops the emptied scene.
void MergeIntoGameScene(const std::string& name, ZentIoC::ILogger* logger) {
    const engine::Scene loaded = engine::SceneManager::GetSceneByName(name);
    const engine::Scene game = engine::SceneManager::GetSceneByName(kGameScene);
    // Merging the game scene into itself would end in unloading it, so that case stops here along
    // with the missing scenes.
    if (!loaded.IsValid() || !game.IsValid() || loaded == game) {
        if (logger) logger->LogWarning("Scene " + name + " stays as loaded: no scene " + kGameScene + " to merge into");
        return;
    }
    // The roots move out first, because unloading a scene destroys what is still in it.
    for (engine::GameObject* root : loaded.GetRootGameObjects())
        engine::SceneManager::MoveGameObjectToScene(root, game);
    engine::SceneManager::UnloadSceneAsync(loaded);
}

}  // namespace

void InitFlowCmd::Execute(engine::Behaviour* host) {
    failed_ = false;
    // Needs a live host: the whole start-up runs as its coroutine.
    host->StartCoroutine(ProcessInitFlow());
}

engine::Coroutine InitFlowCmd::ProcessInitFlow() {
    initProxy->gameID = gameID;
    networkProxy->Connect();
    while (!networkProxy->isConnected) co_yield nullptr;
    SendGameInitRequest();
    while (!initProxy->entity) {
        // A failed init leaves here with the job still open; Fail has already broadcast the
        // reason.
        if (failed_) co_return;
        co_yield nullptr;
    }
    co_yield LoadScene();

    // A round left in play in a feature comes back in that feature's scene.
    if (!(recoveryProxy->IsResuming() && recoveryProxy->isRecoverySpin)) gameStateProxy->nextScene = GameScene::Base;
    SetisJobComplete(true);
    if (logger) logger->Log("ProcessInitFlow Complete");
    slotAgentProxy->BroadcastEvent(GameEvent::ON_GAME_INIT_COMPLETE, engine::Any());
    gameStateProxy->RequestChangeState(GameState::Transition);
    // The volume is 0 both when the sound setting is off and when the bridge has no function to
    // ask.
    const std::function<bool()> sound = GameBridge::Instance()->Sound();
    engine::AudioListener::SetVolume(sound && sound() ? 1.0f : 0.0f);
}

engine::Coroutine InitFlowCmd::LoadScene() {
    const size_t n = loadScenes.size();
    float shown = 0;
    for (size_t i = 0; i < n; ++i) {
        const std::string& name = loadScenes[i];
        if (logger) logger->Log("Start load scene " + name);
        // Each scene owns an equal share of the bar: with 4 scenes the second runs from 0.25 to
        // 0.5.
        const float target = static_cast<float>(i + 1) / static_cast<float>(n);
        const std::shared_ptr<engine::AsyncOperation> load =
            engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        if (!load) {
            if (logger) logger->LogError("No scene " + name + " to load: the game goes on without it");
        } else {
            // Merged as soon as it is in: a game left meanwhile (home during the load) unloads its
            // own scene and this routine with it, and would leave this one loaded for good.
            std::shared_ptr<ZentIoC::ILogger> mergeLogger = logger;
            // Captures copies and no this, since it may run after the routine and its command are
            // gone.
            load->AddCompleted(
                [name, mergeLogger](engine::AsyncOperation&) { MergeIntoGameScene(name, mergeLogger.get()); });
            // Waits for the load and for the bar, so after a quick load the bar still climbs to
            // the scene's target instead of jumping.
            while (!load->isDone() || shown < target) {
                const float real =
                    load->progress() / static_cast<float>(n) + static_cast<float>(i) / static_cast<float>(n);
                // The bar climbs in steps, and only while the real progress has caught up with it.
                // The first of 2 scenes at half its load gives 0.25, so the bar stops at about
                // 0.26 until more is loaded.
                if (real >= shown) shown += kProgressStep;
                loadingProxy->SetProgress(shown);
                co_yield Waiter::WaitForSeconds(kProgressTick);
            }
        }
        // Drops the overshoot of the last step: with 3 scenes the bar first reaches about 0.34 and
        // is set back to 0.333. A scene that could not be loaded gets its share at once.
        shown = target;
        loadingProxy->SetProgress(target);
    }
}

void InitFlowCmd::SendGameInitRequest() {
    Protocol::InitRequestEntity entity;
    entity.machineType = gameID;
    entity.debug = isDebug;
    entity.cancelBuff = true;
    const auto& machine = slotAgentProxy->LobbyToGameData().machineInfo;
    if (machine) entity.machineId = std::to_string(machine->MachineID);
    // The guide, and a replay further down, drop the machine id even when the lobby has given one.
    if (guideProxy->isInGuide) entity.machineId.reset();

    recoveryProxy->Initial();
    entity.recoverySeqNoList = std::vector<std::optional<std::string>>{recoveryProxy->recoveryInfo.gameSeq};
    if (recoveryProxy->isRecoverySpin) entity.cancelBuff = false;
    if (recoveryProxy->isReplay) entity.machineId.reset();

    const IRequest& request = IRequest::New(NetworkProxy::INIT_REQUEST, entity);
    // Cleared before the send, so that ProcessInitFlow's wait does not end on an earlier reply.
    // waitingInit_ is raised before the send as well, so that a failure reported within it counts.
    initProxy->entity.reset();
    waitingInit_ = true;
    slotAgentProxy->OnGameStateChange(2);
    networkProxy->Send(request);
}

void InitFlowCmd::OnInitResponse() {
    const IResponse reply = networkProxy->DequeueResponse();
    // Answers the 2 sent with the request; OnRequestFail does the same for a refused one.
    slotAgentProxy->OnGameStateChange(1);
    waitingInit_ = false;
    std::string error;
    std::optional<Protocol::InitResponseEntity> entity = ReadEntity<Protocol::InitResponseEntity>(reply, error);
    if (!entity) {
        Fail(error);
        return;
    }
    initProxy->SetData(std::move(*entity));
}

void InitFlowCmd::OnLoginReturn() {
    slotAgentProxy->OnGameStateChange(1);
    // The reply is taken off the queue and dropped; nothing in it is used here.
    networkProxy->DequeueResponse();
}

void InitFlowCmd::SendLoginReqeust() {
    Protocol::LoginRequestEntity entity;
    entity.machineType = gameID;
    slotAgentProxy->OnGameStateChange(2);
    networkProxy->Send(IRequest::New(NetworkProxy::LOGIN_REQUEST, entity));
}

void InitFlowCmd::OnRequestFail() {
    // Failures of other requests arrive here too and must not be taken for a failed init.
    if (!waitingInit_) return;
    waitingInit_ = false;
    slotAgentProxy->OnGameStateChange(1);
    const auto& failure = networkProxy->LastFailure();
    Fail(failure ? "the init request was refused: " + std::to_string(failure->statuscode) + " " + failure->message
                 : std::string("the init request failed"));
}

void InitFlowCmd::Fail(const std::string& reason) {
    failed_ = true;
    if (logger) logger->LogError("The game cannot start: " + reason);
    slotAgentProxy->BroadcastEvent(GameEvent::ON_GAME_INIT_FAIL, engine::Any(reason));
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::InitFlowCmd, "Korvane.Slot.InitFlowCmd") {
    using Korvane::Slot::InitFlowCmd;
    using Korvane::Slot::NetworkProxy;
    type.Base<Korvane::ICommand>()
        .Field("networkProxy", &InitFlowCmd::networkProxy, {{"inject"}})
        .Field("initProxy", &InitFlowCmd::initProxy, {{"inject"}})
        .Field("gameStateProxy", &InitFlowCmd::gameStateProxy, {{"inject"}})
        .Field("loadingProxy", &InitFlowCmd::loadingProxy, {{"inject"}})
        .Field("recoveryProxy", &InitFlowCmd::recoveryProxy, {{"inject"}})
        .Field("balanceProxy", &InitFlowCmd::balanceProxy, {{"inject"}})
        .Field("spinProxy", &InitFlowCmd::spinProxy, {{"inject"}})
        .Field("slotAgentProxy", &InitFlowCmd::slotAgentProxy, {{"inject"}})
        .Field("guideProxy", &InitFlowCmd::guideProxy, {{"inject"}})
        .Field("loadScenes", &InitFlowCmd::loadScenes)
        .Field("gameID", &InitFlowCmd::gameID)
        .Field("isDebug", &InitFlowCmd::isDebug)
        .Method("OnInitResponse", &InitFlowCmd::OnInitResponse, {MessageListenerAttribute(NetworkProxy::INIT_RESPONSE)})
        .Method("OnLoginReturn", &InitFlowCmd::OnLoginReturn, {MessageListenerAttribute(NetworkProxy::LOGIN_RESPONSE)})
        .Method("OnRequestFail", &InitFlowCmd::OnRequestFail,
                {MessageListenerAttribute(NetworkProxy::ON_REQUEST_FAIL)});
}
