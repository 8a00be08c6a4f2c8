/*
 * Moves a cover's alpha a little each frame in the direction last asked for. FadeOut and FadeIn
 * only set the direction and clear the done flag; Update does the work and, at the limit, sets the
 * flag and goes back to None, after which it returns at once.
 */
#include "bingo/common/panels/SplashController.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

using namespace engine;

ENGINE_ENUM(Korvane::Bingo::Common::FadeType, "Korvane.Bingo.Common.FadeType", {{0, "None"}, {1, "Out"}, {2, "In"}});
ENGINE_TYPE(Korvane::Bingo::Common::SplashController, "Korvane.Bingo.Common.SplashController") {
    using C = Korvane::Bingo::Common::SplashController;
    type.Base<Behaviour>().Field("Splash", &C::Splash).Field("FadeTime", &C::FadeTime);
}

namespace Korvane::Bingo::Common {

// The alpha is not reset, so a fade asked for midway through another turns round from where the
// cover stands.
void SplashController::FadeOut() {
    m_eFadeType = FadeType::Out;
    isDone_ = false;
}

void SplashController::FadeIn() {
    m_eFadeType = FadeType::In;
    isDone_ = false;
}

void SplashController::Update() {
    if (m_eFadeType == FadeType::None) return;
    GameObject* splash = Splash.Get();
    Renderer* renderer = splash ? splash->GetComponent<Renderer>() : nullptr;
    std::shared_ptr<Material> material = renderer ? renderer->material() : nullptr;
    Color colour = material ? material->GetColor("_Color") : Color::clear();
    // A frame of 0.02 seconds moves the alpha by 0.01, so a full fade takes two seconds.
    const float step = 0.5f * Time::deltaTime();
    const bool in = m_eFadeType == FadeType::In;
    colour.a += in ? step : -step;
    // Without a cover there is nothing to wait for: the fade is done at once.
    if (!material || (in && colour.a >= 1.0f) || (!in && colour.a <= 0.0f)) {
        // The last step may overshoot: 0.005 less 0.01 is -0.005, which is stored as 0.
        colour.a = std::clamp(colour.a, 0.0f, 1.0f);
        isDone_ = true;
        m_eFadeType = FadeType::None;
    }
    if (material) material->SetColor("_Color", colour);
}

}  // namespace Korvane::Bingo::Common
