#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "slot/framework/reels/SymbolView.h"

#include <functional>
#include <memory>

namespace Korvane::Slot::Ferrowen {

class FireWorkAnimationEventView;
class FireWorkParticleView;

// One reel's firework: the flight ("ReelFireWork"), whose reach-target event inserts the second M1,
// then the burst and the inserted symbol's "ShowAddSymbol" effect.
class SingleReelFireWorkView : public engine::Behaviour {
public:
    static constexpr const char* kFireWorkClip = "ReelFireWork";
    static constexpr const char* kAddSymbolClip = "ShowAddSymbol";

    std::function<void()> callBack;
    engine::Ref<FireWorkParticleView> particalView;
    engine::Ref<SymbolView> symbolView;  // the inserted symbol's effect
    engine::Ref<SymbolView> fireWork;    // the flying firework
    engine::Ref<FireWorkAnimationEventView> fireEventView;

    SingleReelFireWorkView() = default;
    SingleReelFireWorkView(const SingleReelFireWorkView& other);

    // The delay is the caller's; the flight starts at once.
    void PlayReelFireWork(float delay, std::function<void()> callBack);
    void PlaySymbolEffect(const std::shared_ptr<engine::Material>& mat, std::function<void()> callBack);
    void Hide();
    void OnReachTarget();

    bool IsFireWorkShown() const;
    bool IsSymbolShown() const;

protected:
    void Awake() override;
};

}  // namespace Korvane::Slot::Ferrowen
