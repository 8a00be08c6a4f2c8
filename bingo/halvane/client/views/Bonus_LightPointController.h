#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <functional>
#include <vector>

namespace engine {
class Animation;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The light that flies from a picked point to the boss along a smooth path through the scene's
// path points; at the boss its burst plays, and when the burst ends it tells it has arrived and is
// gone.
class Bonus_LightPointController : public engine::Behaviour {
public:
    static constexpr float kFlightTime = 0.5f;

    std::function<void()> OnTarget;
    engine::Vector3 m_TargetPosition;
    // The burst at the target; its default clip's length is the burst's.
    engine::Ref<engine::Animation> m_OnTargetEffectObj;
    // Scene values; the last point becomes the target.
    std::vector<engine::Vector3> dopath{engine::Vector3(2393, 94, -485), engine::Vector3(2323.3f, 70, -636),
                                        engine::Vector3(2241, 41, -609), engine::Vector3(0, 0, 0)};

    // Set by a launcher that flies the light again: landed, it hides instead of going.
    bool m_KeepWhenLanded = false;

    bool Visible() const { return m_Visible; }
    void SetVisible(bool value);
    void StartMoving();
    // Readies a landed light kept by its launcher to fly again, starting on its next frame as a
    // new one would.
    void Relaunch();
    void AnimationComplete();
    bool Arrived() const { return arrived_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 PathPoint(float t) const;
    void Land();

    bool m_Visible = true;
    bool moving_ = false, arrived_ = false, restart_ = false;
    float m_CurrentTime = 0, burstLeft_ = -1;
    engine::Vector3 from_;
};

}  // namespace Korvane::Bingo::Halvane
