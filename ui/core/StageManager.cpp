/*
 * Switches the game between scenes and wakes the stage component inside the one that was loaded. A
 * change starts in StageManager, which turns an SID into a scene name through the registered map
 * and passes it to StageControl for the loading, node lookup and wake-up. Both classes work on one
 * file-local state, so Initialize has to run first and the scene map has to be filled after it.
 */
#include "ui/core/StageManager.h"

#include "core/DebugEx.h"
#include "data/assets/PreloadImageBodys.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/GameObjectExtension.h"

#include <memory>

using namespace engine;

ENGINE_ENUM(SID, "SID", {{-1, "NONE"}, {0, "LoginController"}, {1, "LobbyController"}, {2, "BingoController"}});
ENGINE_TYPE(BaseStage, "BaseStage") { type.Base<Behaviour>(); }

namespace {

struct State {
    std::unique_ptr<StageControl> _stageControl;
    std::map<SID, std::string> _sceneMap;
    SID _defaultSID = SID::NONE;
    std::string defaultRootName;
};

State& S() {
    static State state;
    return state;
}

// Takes the name by value so that the coroutine owns its text across frames. A null operation ends
// it at once, and the caller then carries on with its next step.
Coroutine LoadSingle(std::string name) {
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
    if (!load) co_return;
    while (!load->isDone()) co_yield nullptr;
}

}  // namespace

// These names are also looked up as node names: SID::LobbyController needs a child called
// "LobbyController" under the root object.
std::string_view SIDName(SID sid) {
    switch (sid) {
        case SID::NONE: return "NONE";
        case SID::LoginController: return "LoginController";
        case SID::LobbyController: return "LobbyController";
        case SID::BingoController: return "BingoController";
    }
    return "NONE";
}

Coroutine BaseStage::AwakeStage(ObjectArray) { co_return; }

StageControl::StageControl(std::string defaultRootName) { S().defaultRootName = std::move(defaultRootName); }

const std::string& StageControl::DefaultRootName() { return S().defaultRootName; }

Coroutine StageControl::ChangeScene(std::string sceneName, SID sid, ObjectArray param) {
    co_yield LoadSingle("Loading");
    co_yield LoadSingle(sceneName);
    GameObject* root = GameObject::Find(DefaultRootName());
    if (!root) co_return;
    Transform* node = root->transform()->Find(SIDName(sid));
    if (!node) {
        DebugEx::LogError("ChangeScene : ", SIDName(sid), " is not exist");
        co_return;
    }
    // Preloading can span several frames, so the node is held through a Ref and tested again
    // before its stage is fetched.
    Ref<GameObject> stageObject(node->gameObject());
    if (auto* preload = stageObject->GetComponent<PreloadImageBodys>()) co_yield preload->PreloadAndSetImages();
    BaseStage* stage = stageObject ? stageObject->GetComponent<BaseStage>() : nullptr;
    if (!stage) {
        DebugEx::LogError("ChangeScene : ", SIDName(sid), " stage is not find BaseStage component");
        co_return;
    }
    co_yield stage->AwakeStage(std::move(param));
}

void StageManager::Initialize(std::string defaultRootName, SID defaultSID) {
    // Drops every scene registered earlier, including those added before the first call.
    S()._sceneMap.clear();
    S()._stageControl = std::make_unique<StageControl>(std::move(defaultRootName));
    S()._defaultSID = defaultSID;
}

std::map<SID, std::string>& StageManager::SceneMap() { return S()._sceneMap; }

Coroutine StageManager::ChangeScene(SID sid, ObjectArray param) {
    auto it = S()._sceneMap.find(sid);
    if (it == S()._sceneMap.end() || !S()._stageControl) {
        DebugEx::LogWarning("ChangeScene : 不存在此場景[ ", SIDName(sid), " ]");
        co_return;
    }
    std::string sceneName = it->second;
    DebugEx::Log("切換場景" + sceneName);
    co_yield S()._stageControl->ChangeScene(sceneName, sid, std::move(param));
}

SID StageManager::GetNowSceneSID() { return SceneNameToSID(SceneManager::GetActiveScene().name()); }

// Searches in key order, so if two SIDs share a scene name the lower one is returned; an
// unregistered name gives NONE.
SID StageManager::SceneNameToSID(std::string_view sceneName) {
    for (const auto& [sid, name] : S()._sceneMap)
        if (name == sceneName) return sid;
    return SID::NONE;
}
