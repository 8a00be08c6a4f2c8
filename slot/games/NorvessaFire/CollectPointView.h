#pragma once

#include "slot/framework/link/LinkCollectPointView.h"
#include "slot/framework/link/LinkCollectPointViewMediator.h"

#include <memory>

namespace Korvane::Slot::Norvessa_Fire {

class CollectPointViewMediator;

// The feature's collect with the game's messages: every locked cell flies to the board, whose
// fire lights at the first arrival and stays lit at the others.
class CollectPointView : public LinkCollectPointView {
public:
    std::shared_ptr<CollectPointViewMediator> fireMediator;  // injected; the collect reports to it

    CollectPointView() = default;
    CollectPointView(const CollectPointView&) = default;

protected:
    void Awake() override;
};

class CollectPointViewMediator : public LinkCollectPointViewMediator {
public:
    void OnRequestLinkCollect() override;
    void ShowLinkCollectEffect() override;
    void OnCollectPointComplete() override;

private:
    bool firstArrival_ = true;
};

}  // namespace Korvane::Slot::Norvessa_Fire
