#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/widgets/InfiniteScroll.h"

// The controller of a list of `max` entries: the content is as long as those entries, and an item
// whose data index falls before the first or after the last is hidden.
class ItemControllerLimited : public engine::UIBehaviour, public IInfiniteScrollSetup {
public:
    int32_t max = 30;

    ItemControllerLimited() = default;
    ItemControllerLimited(const ItemControllerLimited& other) : UIBehaviour(other), max(other.max) {}

    void OnPostSetupItems() override;
    void OnUpdateItem(int32_t itemCount, engine::GameObject* obj) override;

private:
    engine::Ref<InfiniteScroll> infiniteScroll;
};
