/*
 * Turns a zero-based index into the number a child shows, so 0 becomes 1; objects without the item
 * component are skipped.
 */
#include "tools/dev/demos/InfiniteLayoutGroupTestPanel.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "tools/dev/demos/InfiniteLayoutGroupTestItem.h"

void InfiniteLayoutGroupTestPanel::SetItemData(int32_t index, engine::GameObject* go) {
    if (auto* item = go ? go->GetComponent<InfiniteLayoutGroupTestItem>() : nullptr) item->SetData(index + 1);
}

ENGINE_TYPE(InfiniteLayoutGroupTestPanel, "InfiniteLayoutGroupTestPanel") { type.Base<engine::Behaviour>(); }
