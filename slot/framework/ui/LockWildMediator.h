#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"

#include <memory>
#include <string_view>

namespace Korvane::Slot {

// The mediator of a title's wilds locked over the reels. The view lays its wilds out over the
// reels once they are set up; a play of the wilds (a show, a slide) ends with the title's event,
// which the spin's flow waits for, and without a view there is nothing to wait for.
template <class View>
class LockWildMediator : public KeptViewMediator<IMediator, View> {
protected:
    explicit LockWildMediator(std::string_view playEnd) : playEnd_(playEnd) {}

    // False, laying nothing out, without a view or reels.
    bool LayOutOver(const std::shared_ptr<ReelProxy>& reels) {
        if (!this->view || !reels) return false;
        this->view->Init(reels->allSymbols);
        return true;
    }

    // Plays on the view, or ends the play at once without one.
    template <class Play>
    void PlayOrEnd(Play&& play) {
        if (this->view)
            play(*this->view);
        else
            EndPlay();
    }

    // The end of a play of the wilds.
    void EndPlay() {
        if (this->listener) this->listener->Broadcast(playEnd_);
    }

private:
    std::string_view playEnd_;
};

}  // namespace Korvane::Slot
