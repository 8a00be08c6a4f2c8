/*
 * Scales the object between two values; ValueAt holds the progress within 0 to 1, so an
 * overshooting curve cannot push the scale past either end.
 */
#include "bingo/common/CustomTweenScale.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::CustomTweenScale, "Korvane.Bingo.Common.CustomTweenScale") {
    using C = Korvane::Bingo::Common::CustomTweenScale;
    C::DescribeFields(type.Base<Behaviour>());
}

namespace Korvane::Bingo::Common {

Vector3 CustomTweenScale::SetTweenValue(float t) {
    transform()->SetLocalScale(ValueAt(t));
    return Vector3::zero();
}

}  // namespace Korvane::Bingo::Common
