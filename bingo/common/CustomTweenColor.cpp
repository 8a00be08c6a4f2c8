/*
 * Interpolates a colour and, when a property name is set, writes it to the renderer's material on
 * each step. The factory builds a one-pass tween on its own object under the timer storage and has
 * the finish callback destroy that object.
 */
#include "bingo/common/CustomTweenColor.h"

#include "bingo/common/TimmerStorage.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace engine;

// Registered once here for all tween kinds, since the enum lives in the header they share.
ENGINE_ENUM(Korvane::Bingo::Common::CustomTween::ERepeatType, "Korvane.Bingo.Common.CustomTween.ERepeatType",
            {{0, "Once"}, {1, "Loop"}, {2, "Revert"}});

ENGINE_TYPE(Korvane::Bingo::Common::CustomTweenColor, "Korvane.Bingo.Common.CustomTweenColor") {
    using C = Korvane::Bingo::Common::CustomTweenColor;
    C::DescribeFields(type.Base<Behaviour>()).Field("m_MaterialName", &C::m_MaterialName);
}

namespace Korvane::Bingo::Common {

CustomTweenColor* CustomTweenColor::CreateTweenColor(Color beginColor, Color targetColor, float time,
                                                     std::string changeMaterialColorName) {
    CustomTweenColor* tween = CreateUnderTimmerStorage("CustomTweenColor")->AddComponent<CustomTweenColor>();
    tween->repeatType = CustomTween::ERepeatType::Once;
    tween->m_OriginValue = beginColor;
    tween->m_TargetValue = targetColor;
    tween->m_MaterialName = std::move(changeMaterialColorName);
    GameObject* holder = tween->gameObject();
    tween->m_FinishMethod.Clear();
    tween->m_FinishMethod.Add([holder] { Object::Destroy(holder); });
    tween->m_LimitTime = time;
    return tween;
}

Color CustomTweenColor::SetTweenValue(float t) {
    const Color c = ValueAt(t);
    // A missing renderer or material skips only the write; the colour still goes to the update
    // callback.
    if (!m_MaterialName.empty())
        if (Renderer* renderer = GetComponent<Renderer>())
            if (std::shared_ptr<Material> material = renderer->material()) material->SetColor(m_MaterialName, c);
    return c;
}

}  // namespace Korvane::Bingo::Common
