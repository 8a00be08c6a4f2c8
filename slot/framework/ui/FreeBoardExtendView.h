#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/ui/FreeBoardExtendGroup.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvane::Slot {

class FreeBoardExtendViewMediator;

// Free-game boards as chains: a start, a retrigger and a complete chain, each shown whole.
class FreeBoardExtendView : public engine::Behaviour, public IView {
public:
    using Callback = std::function<void()>;

    engine::Ref<FreeBoardExtendGroup> startBoardGroup;
    engine::Ref<FreeBoardExtendGroup> triggerBoardGroup;
    engine::Ref<FreeBoardExtendGroup> completeBoardGroup;
    Callback onStartBoardComplete;
    Callback onRetriggerBoardComplete;
    Callback onCompleteBoardComplete;
    std::shared_ptr<FreeBoardExtendViewMediator> mediator;  // injected

    FreeBoardExtendView() = default;
    FreeBoardExtendView(const FreeBoardExtendView&) = default;

    void PlayStartBoard(const std::string& text);
    void PlayTriggerBoard(const std::string& text);
    void PlayCompleteBoard(const std::string& text);
    void OnStartBoardComplete();
    void OnTriggerBoardComplete();
    // The complete chain stays on screen until the transition covers it.
    void OnCompleteBoardComplete();
    void SetStartBoardVisible(bool visible);
    void SetTriggerBoardVisible(bool visible);
    void SetCompleteBoardVisible(bool visible);
    // A tap reaches the chains on screen.
    void OnSpinDown();
    void SendClickEvent();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void PlayChain(const engine::Ref<FreeBoardExtendGroup>& chain, const std::string& text,
                          std::function<void()> done);
};

}  // namespace Korvane::Slot
