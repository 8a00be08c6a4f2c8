#include "app/LoadingProgress.h"

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"

// Scenes are not streamed here: one the scene manager can load is there in full.
void LoadingProgress::Update() {
    if (!targetScene.empty()) percentage = engine::SceneManager::CanLoad(targetScene) ? 1.0f : 0.0f;
    if (clip) clip->SampleAnimation(*gameObject(), percentage);
}

ENGINE_TYPE(LoadingProgress, "LoadingProgress") {
    type.Base<engine::Behaviour>()
        .Field("targetScene", &LoadingProgress::targetScene)
        .Field("percentage", &LoadingProgress::percentage)
        .Field("clip", &LoadingProgress::clip);
}
