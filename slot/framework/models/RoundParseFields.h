#pragma once

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxyEvent.h"

// The registry members of a title's round parse (FreeRoundParseCmd, LockGridParseCmd): they live
// in the class template, and the registry takes them as the concrete class's.
namespace Korvane::Slot::RoundParseFields {

template <class C>
void Describe(engine::TypeBuilder<C>& type) {
    type.template Base<ICommand>()
        .Field("spinProxy", static_cast<decltype(C::spinProxy) C::*>(&C::spinProxy), {{"inject"}})
        .Field("featureProxy", static_cast<decltype(C::featureProxy) C::*>(&C::featureProxy), {{"inject"}})
        .Method("OnSpinDataSetup", static_cast<void (C::*)()>(&C::OnSpinDataSetup),
                {MessageListenerAttribute(SpinProxyEvent::ON_SPIN_DATA_SETUP)});
    if constexpr (requires { &C::winProxy; })
        type.Field("winProxy", static_cast<decltype(C::winProxy) C::*>(&C::winProxy), {{"inject"}});
}

}  // namespace Korvane::Slot::RoundParseFields
