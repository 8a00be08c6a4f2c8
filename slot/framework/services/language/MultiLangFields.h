#pragma once

#include "engine/reflect/TypeBuilder.h"

// The registry fields of the localised components: they live in the class templates, and the
// registry takes them as the concrete class's.
namespace Korvane::MultiLangFields {

#define SLOT_FIELD(C, name) Field(#name, static_cast<decltype(C::name) C::*>(&C::name))

// A label's fields.
template <class L>
void Label(engine::TypeBuilder<L>& type) {
    type.SLOT_FIELD(L, label).SLOT_FIELD(L, id).SLOT_FIELD(L, useRichText).SLOT_FIELD(L, StringDatas);
}

// A picture's fields.
template <class P>
void Texture(engine::TypeBuilder<P>& type) {
    type.SLOT_FIELD(P, Image).SLOT_FIELD(P, SpriteDatas);
}

#undef SLOT_FIELD

}  // namespace Korvane::MultiLangFields
