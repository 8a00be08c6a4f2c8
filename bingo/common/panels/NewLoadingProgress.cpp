#include "bingo/common/panels/NewLoadingProgress.h"

#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::NewLoadingProgress, "Korvane.Bingo.Common.NewLoadingProgress") {
    using C = Korvane::Bingo::Common::NewLoadingProgress;
    type.Base<Behaviour>()
        .Field("percentage", &C::percentage)
        .Field("clip", &C::clip)
        .Field("IsDemo", &C::IsDemo)
        .Method("LoadLevel", &C::LoadLevel);
}

namespace Korvane::Bingo::Common {

// Scenes come whole from their bundle or the built-in resources: nothing streams, so the scene
// after this one is always fully there. A demo keeps the progress it is given.
void NewLoadingProgress::Update() {
    if (!IsDemo) percentage = 1.0f;
    if (clip) posedTime_ = percentage;
}

void NewLoadingProgress::LoadLevel(const std::string& LevelId) {
    if (!SceneManager::CanLoad(LevelId)) {
        Log::Error("NewLoadingProgress", "no scene " + LevelId + " to load");
        return;
    }
    SceneManager::LoadScene(LevelId);
}

}  // namespace Korvane::Bingo::Common
