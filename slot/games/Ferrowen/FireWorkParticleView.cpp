#include "slot/games/Ferrowen/FireWorkParticleView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ferrowen {

void FireWorkParticleView::PlayEffect(int32_t mat) { material_ = mat; }

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::FireWorkParticleView, "Korvane.Slot.Ferrowen.FireWorkParticleView") {
    type.Base<engine::Behaviour>();
}
