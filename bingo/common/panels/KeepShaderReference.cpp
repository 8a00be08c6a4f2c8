/*
 * When it wakes, looks up the shader of each kept material by name and puts the one found on the
 * material.
 */
#include "bingo/common/panels/KeepShaderReference.h"

#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::KeepShaderReference, "Korvane.Bingo.Common.KeepShaderReference") {
    using C = Korvane::Bingo::Common::KeepShaderReference;
    type.Base<Behaviour>()
        .Field("folder", &C::folder)
        .Field("paths", &C::paths)
        .Field("keepMaterials", &C::keepMaterials);
}

namespace Korvane::Bingo::Common {

void KeepShaderReference::Awake() {
    // Empty slots, materials without a shader and names the lookup does not find are passed over
    // and keep what they have.
    for (const auto& material : keepMaterials)
        if (material && material->shader())
            if (auto shader = Shader::Find(material->shader()->name)) material->SetShader(shader);
}

}  // namespace Korvane::Bingo::Common
