/*
 * Registers the reminder type, which inherits its fields and click methods.
 */
#include "lobby/rewards/LuckyGameRemindView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(LuckyGameRemindView, "LuckyGameRemindView") { type.Base<LuckyGameOfferView>(); }
