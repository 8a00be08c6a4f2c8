#include "data/bundles/LoaderExample.h"

#include "core/routine/CoroutineV2.h"
#include "data/DatasManager.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace {
engine::Coroutine Nothing() { co_return; }
}  // namespace

void LoaderExample::Start() {
    DatasManager::Initialize();
    if (registerLoadEventLog) registerLoadEventLog();
}

void LoaderExample::LoadGameSetting() { CoroutineV2::StartCoroutine(Nothing()); }
void LoaderExample::LoadTextureVer1() { CoroutineV2::StartCoroutine(Nothing()); }
void LoaderExample::LoadTextureVer2() { CoroutineV2::StartCoroutine(Nothing()); }
void LoaderExample::LoadText() { CoroutineV2::StartCoroutine(Nothing()); }
void LoaderExample::LoadAssetBundle() { CoroutineV2::StartCoroutine(Nothing()); }
void LoaderExample::DestoryTexture() { DatasManager::RemoveStorage("c0m_003"); }
void LoaderExample::ChangeScene() { engine::SceneManager::LoadScene("Loader_Test2"); }

ENGINE_TYPE(LoaderExample, "LoaderExample") { type.Base<engine::Behaviour>(); }
