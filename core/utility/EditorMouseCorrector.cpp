#include "core/utility/EditorMouseCorrector.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Drevon::YorrikUtils::Components::EditorMouseCorrector,
            "Drevon.YorrikUtils.Components.EditorMouseCorrector") {
    type.Base<engine::Behaviour>();
}
