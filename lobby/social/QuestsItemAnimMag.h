#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/effects/AnimManagerBasic.h"

// A quest row's collect animation: the base animation with the collect effect shown, and the
// mask that the animation's events show and hide.
class QuestsItemAnimMag : public AnimManagerBasic {
public:
    engine::Ref<engine::GameObject> FX_Collect;
    engine::Ref<engine::GameObject> FX_Mask;

    QuestsItemAnimMag() = default;
    QuestsItemAnimMag(const QuestsItemAnimMag& other) = default;

    void Ready() override { AnimManagerBasic::Ready(); }
    void Play() override;
    void Stop() override { AnimManagerBasic::Stop(); }
    // Animation events.
    void OpenMask();
    void CloseMask();
};
