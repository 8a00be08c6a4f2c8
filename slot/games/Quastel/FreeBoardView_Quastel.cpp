/*
 * Moves the retrigger board from the door that filled to its resting place. The door comes from
 * the ball count, its position from scene markers read on first use. The board is set to its small
 * starting state, the base class shows it, and then separate tweens drive scale, x, y and light
 * colour over the same duration.
 */
#include "slot/games/Quastel/FreeBoardView_Quastel.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Quastel/SymbolID.h"

namespace Korvane::Slot::Quastel {

void FreeBoardView_Quastel::GetDoorPosition() {
    if (!doorPos.empty()) return;
    for (int32_t j = 1; j <= kDoors; ++j) {
        const std::string name = "RetriggerStartPos0" + std::to_string(j);
        const engine::GameObject* marker = engine::GameObject::Find(name);
        // A missing marker still adds an entry, so that index and door number stay in step.
        const engine::Vector3 at = marker ? marker->transform()->position() : engine::Vector3{};
        doorPos.push_back({at.x, at.y});
    }
}

void FreeBoardView_Quastel::ShowRetriggerBoard_Quastel(int32_t featureSymbolCount, const std::string& boardLabel,
                                                       const std::shared_ptr<engine::Sprite>& background) {
    GetDoorPosition();
    // With three balls to a door, a count of 6 or 7 gives door 1, the second one, and a count of 2
    // gives -1, which names no door.
    const int32_t door = featureSymbolCount / kBallsPerDoor - 1;
    engine::Transform* board = retriggerGroup ? retriggerGroup->transform() : nullptr;
    // A count that names no door shows the board where it stands.
    const bool fromDoor = board && door >= 0 && static_cast<size_t>(door) < doorPos.size();
    if (fromDoor) {
        const engine::Vector2 at = doorPos[static_cast<size_t>(door)];
        // The starting place, size and colour are set before the base call, so the board isn't
        // first shown at its resting place.
        board->SetPosition({at.x, at.y, 0});
        board->SetLocalScale({startScale.x, startScale.y, 0});
        if (retriggerLight) retriggerLight->color = startColor;
    }
    FreeBoardView::ShowRetriggerBoard(boardLabel, background);
    if (!fromDoor) return;
    // The tweens outlive this call, so they hold a Ref and test it on each step instead of keeping
    // the bare pointer.
    const engine::Ref<engine::Transform> moved(board);
    engine::TweenScale(board, engine::Vector3{1, 1, 0}, duration).SetEase(engine::Ease::InSine).SetUpdate(true);
    // The door was set in world space, but the flight runs in local space and ends at local 0.
    // Each axis has its own tween and reads the other axis afresh, so neither undoes the other's
    // step.
    engine::Tweens::Value(board->localPosition().x, 0.0f, duration,
                          [moved](const float& x) {
                              if (moved)
                                  moved->SetLocalPosition({x, moved->localPosition().y, moved->localPosition().z});
                          })
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(board);
    // InBack first pulls away from the target while x moves evenly, which bends the path into a
    // curve.
    engine::Tweens::Value(board->localPosition().y, 0.0f, duration,
                          [moved](const float& y) {
                              if (moved)
                                  moved->SetLocalPosition({moved->localPosition().x, y, moved->localPosition().z});
                          })
        .SetEase(engine::Ease::InBack)
        .SetUpdate(true)
        .SetTarget(board);
    if (retriggerLight) {
        const engine::Ref<engine::SpriteRenderer> light = retriggerLight;
        // Both colours default to white, so the light changes only when they are set apart. The
        // tween is filed under the board, like the moves.
        engine::Tweens::Value(startColor, endColor, duration,
                              [light](const engine::Color& color) {
                                  if (light) light->color = color;
                              })
            .SetEase(engine::Ease::InBack)
            .SetUpdate(true)
            .SetTarget(board);
    }
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::FreeBoardView_Quastel, "Korvane.Slot.Quastel.FreeBoardView_Quastel") {
    using Korvane::Slot::Quastel::FreeBoardView_Quastel;
    // doorPos is left out because it is filled from the scene at run time.
    type.Base<Korvane::Slot::FreeBoardView>()
        .Field("startScale", &FreeBoardView_Quastel::startScale)
        .Field("duration", &FreeBoardView_Quastel::duration)
        .Field("retriggerLight", &FreeBoardView_Quastel::retriggerLight)
        .Field("startColor", &FreeBoardView_Quastel::startColor)
        .Field("endColor", &FreeBoardView_Quastel::endColor);
}
