/*
 * Switches the collect effect and the mask of a quest row on and off around the base animation.
 */
#include "lobby/social/QuestsItemAnimMag.h"

#include "engine/reflect/TypeBuilder.h"

void QuestsItemAnimMag::Play() {
    AnimManagerBasic::Play();
    if (FX_Collect) FX_Collect->SetActive(true);
}

void QuestsItemAnimMag::OpenMask() {
    if (FX_Mask) FX_Mask->SetActive(true);
}

void QuestsItemAnimMag::CloseMask() {
    if (FX_Mask) FX_Mask->SetActive(false);
}

// The mask methods are registered under these names because animation events call them; keep the
// strings and the events in step.
ENGINE_TYPE(QuestsItemAnimMag, "QuestsItemAnimMag") {
    type.Base<AnimManagerBasic>()
        .Field("FX_Collect", &QuestsItemAnimMag::FX_Collect)
        .Field("FX_Mask", &QuestsItemAnimMag::FX_Mask)
        .Method("OpenMask", &QuestsItemAnimMag::OpenMask)
        .Method("CloseMask", &QuestsItemAnimMag::CloseMask);
}
