#pragma once

#include "engine/ui/UIBehaviour.h"
#include "ui/widgets/InfiniteScroll.h"

// The controller of a list without ends: every data index, however far past the start or the
// end, goes to the item's `ScrollItem`.
class ItemControllerInfinite : public engine::UIBehaviour, public IInfiniteScrollSetup {
public:
    ItemControllerInfinite() = default;
    ItemControllerInfinite(const ItemControllerInfinite& other) : UIBehaviour(other) {}

    void OnPostSetupItems() override;
    void OnUpdateItem(int32_t itemCount, engine::GameObject* obj) override;
};
