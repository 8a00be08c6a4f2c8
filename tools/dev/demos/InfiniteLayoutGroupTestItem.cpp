/*
 * Writes the given number into the item's label unchanged; without a label the call does nothing.
 */
#include "tools/dev/demos/InfiniteLayoutGroupTestItem.h"

#include "engine/reflect/TypeBuilder.h"

void InfiniteLayoutGroupTestItem::SetData(int32_t index) {
    if (engine::Text* label = text.Get()) label->SetText(std::to_string(index));
}

ENGINE_TYPE(InfiniteLayoutGroupTestItem, "InfiniteLayoutGroupTestItem") {
    type.Base<engine::Behaviour>().Field("text", &InfiniteLayoutGroupTestItem::text);
}
