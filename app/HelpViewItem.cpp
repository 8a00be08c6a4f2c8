/*
 * Registers HelpViewItem and its titleID field with the engine's type reflection.
 */
#include "app/HelpViewItem.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(HelpViewItem, "HelpViewItem") { type.Base<engine::Behaviour>().Field("titleID", &HelpViewItem::titleID); }
