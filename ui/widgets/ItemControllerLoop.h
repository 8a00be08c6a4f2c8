#pragma once

#include "engine/ui/UIBehaviour.h"
#include "ui/widgets/InfiniteScroll.h"

// The controller of a looping strip: the items show their data indices wrapped into the number of
// items, so scrolling past either end goes round the same entries again.
class ItemControllerLoop : public engine::UIBehaviour, public IInfiniteScrollSetup {
public:
    ItemControllerLoop() = default;
    ItemControllerLoop(const ItemControllerLoop& other) : UIBehaviour(other) {}

    void OnPostSetupItems() override;
    void OnUpdateItem(int32_t itemCount, engine::GameObject* obj) override;
    bool setUp() const { return isSetuped; }

private:
    bool isSetuped = false;
};
