#pragma once

#include "data/models/StoreData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

// One row of the store directory; a tap opens the store's detail panel.
class StoreItemObj : public engine::Behaviour {
public:
    StoreItemObj() = default;
    StoreItemObj(const StoreItemObj& other) = default;

    engine::Ref<engine::Text> StoreTxt;
    engine::Ref<engine::GameObject> ActivityObj;

    void SetItemIndex(const StoreSingleData& data, bool isActivity);
    void OnClickStoreInfo();
    const StoreSingleData& data() const { return _data; }

private:
    StoreSingleData _data;
};
