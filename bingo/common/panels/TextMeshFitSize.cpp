#include "bingo/common/panels/TextMeshFitSize.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Utf16.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::TextMeshFitSize, "Korvane.Bingo.Common.TextMeshFitSize") {
    using C = Korvane::Bingo::Common::TextMeshFitSize;
    type.Base<Behaviour>().Field("the_TextMesh", &C::the_TextMesh).Field("ABoundsSize", &C::ABoundsSize);
}

namespace Korvane::Bingo::Common {

void TextMeshFitSize::Start() {
    if (TextMesh* label = the_TextMesh.Get()) startCharacterSize = label->characterSize;
}

void TextMeshFitSize::Update() {
    TextMesh* label = the_TextMesh.Get();
    if (!label) return;
    const auto characters = static_cast<int32_t>(utf16::Length(label->text));
    if (characters < 5) {
        label->characterSize = startCharacterSize;
    } else {
        fitSize = 4.0f / static_cast<float>(characters);
        label->characterSize = fitSize * startCharacterSize;
    }
}

}  // namespace Korvane::Bingo::Common
