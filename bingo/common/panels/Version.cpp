#include "bingo/common/panels/Version.h"

#include "engine/assets/AssetBundle.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::Version, "Korvane.Bingo.Common.Version") {
    type.Base<Behaviour>().Field("version", &Korvane::Bingo::Common::Version::version);
}
ENGINE_TYPE(Korvane::Bingo::Common::KeepShaderReference, "Korvane.Bingo.Common.KeepShaderReference") {
    using C = Korvane::Bingo::Common::KeepShaderReference;
    type.Base<Behaviour>().Field("folder", &C::folder).Field("paths", &C::paths).Field("keepMaterials", &C::keepMaterials);
}

namespace Korvane::Bingo::Common {

void Version::Start() {
    const std::string shown = version ? version->text() : std::string();
    if (auto* label = GetComponent<Text>()) label->SetText(shown);
    else if (auto* mesh = GetComponent<TextMesh>()) mesh->text = shown;
    Object::Destroy(this);
}

void KeepShaderReference::Awake() {
    for (const auto& material : keepMaterials)
        if (material && material->shader())
            if (auto shader = Shader::Find(material->shader()->name)) material->SetShader(shader);
}

}  // namespace Korvane::Bingo::Common
