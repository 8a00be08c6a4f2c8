/*
 * Bends a label by moving the vertices of its visible characters from a coroutine. OnEnable
 * restores the scale and starts WarpText, which remembers the last scale and curve and bends again
 * when they or the label's properties change. Each character samples the curve at two close
 * points: the first gives the lift, the difference gives the angle. The loop ends when the label
 * is gone.
 */
#include "ui/effects/CurvedTMP.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

ENGINE_TYPE(CurvedTMP, "CurvedTMP") {
    type.Base<Behaviour>()
        .Field("VertexCurve", &CurvedTMP::VertexCurve)
        .Field("AngleMultiplier", &CurvedTMP::AngleMultiplier)
        .Field("SpeedMultiplier", &CurvedTMP::SpeedMultiplier)
        .Field("CurveScale", &CurvedTMP::CurveScale)
        .Field("ConstCurveScale", &CurvedTMP::ConstCurveScale);
}

float CurvedTMP::watchedKey(const AnimationCurve& curve) {
    return curve.keys().size() > 1 ? curve.keys()[1].value : 0.0f;
}

void CurvedTMP::OnEnable() {
    m_TextComponent = GetComponent<Text>();
    // Two running routines would both bend the same mesh.
    if (_routine) StopCoroutine(_routine);
    CurveScale = ConstCurveScale;
    _routine = StartCoroutine(WarpText());
}

Coroutine CurvedTMP::WarpText() {
    VertexCurve.preWrapMode = WrapMode::Clamp;
    VertexCurve.postWrapMode = WrapMode::Clamp;
    // Forces the first bend, since the copies taken below equal the current scale and curve.
    if (Text* label = m_TextComponent.Get()) label->SetHavePropertiesChanged(true);
    // OnEnable resets the scale first, so enabling again does not multiply it twice: a
    // ConstCurveScale of 1 gives 10 each time.
    CurveScale *= 10;
    float oldCurveScale = CurveScale;
    AnimationCurve oldCurve = CopyAnimationCurve(VertexCurve);
    for (;;) {
        Text* label = m_TextComponent.Get();
        if (!label) co_return;
        if (!label->havePropertiesChanged() && oldCurveScale == CurveScale &&
            watchedKey(oldCurve) == watchedKey(VertexCurve)) {
            co_yield nullptr;
            continue;
        }
        oldCurveScale = CurveScale;
        oldCurve = CopyAnimationCurve(VertexCurve);
        // Lays the characters out flat again; otherwise each bend would add to the last.
        label->ForceMeshUpdate();
        TextInfo& info = label->mutableTextInfo();
        if (info.characterCount() == 0) continue;

        const float minX = info.boundsMin.x;
        const float maxX = info.boundsMax.x;
        const float width = maxX - minX;
        for (TextCharacterInfo& character : info.characterInfo) {
            if (!character.isVisible) continue;
            // The pivot is the character's middle on its baseline: corners at x 10 and 30 give 20,
            // which on a label from 0 to 100 is place 0.2.
            const Vector3 mid{(character.vertices[0].x + character.vertices[2].x) / 2, character.baseLine, 0};
            // A label of no width has one place on the curve: its start.
            const float x0 = width > 0 ? (mid.x - minX) / width : 0.0f;
            const float x1 = x0 + 0.0001f;
            const float y0 = VertexCurve.Evaluate(x0) * CurveScale;
            const float y1 = VertexCurve.Evaluate(x1) * CurveScale;
            const Vector2 tangent{minX + x1 * width - mid.x, y1 - y0};
            const float length = std::sqrt(tangent.x * tangent.x + tangent.y * tangent.y);
            float angle =
                length > 0 ? std::acos(std::clamp(tangent.x / length, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>
                           : 0.0f;
            // acos yields only 0 to 180 degrees, so a falling slope is mirrored: 30 becomes 330. A
            // flat one becomes 360, which turns nothing.
            if (!(tangent.y > 0)) angle = 360.0f - angle;
            const float radians = angle * std::numbers::pi_v<float> / 180.0f;
            const float cosine = std::cos(radians);
            const float sine = std::sin(radians);
            for (Vector3& vertex : character.vertices) {
                const Vector3 local = vertex - mid;
                // The lift y0 is added after the rotation, so it stays vertical whatever the
                // angle.
                vertex =
                    Vector3{local.x * cosine - local.y * sine, local.x * sine + local.y * cosine + y0, local.z} + mid;
            }
        }
        label->UpdateVertexData();
        // Pauses briefly after a bend, whereas the unchanged case above only yields with nullptr.
        co_yield WaitForSeconds(0.025f);
    }
}
