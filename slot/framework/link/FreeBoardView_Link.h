#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardGroup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Korvane::Slot {

class FreeBoardViewMediator_Link;

// The hold-and-spin feature's boards: the start board, the board that waits for the player's tap
// once the symbols have their hold-and-spin look, and the completion board with the feature's win.
class FreeBoardView_Link : public engine::Behaviour, public IView {
public:
    std::string startBoardSound;
    std::string freeGameBGM;
    std::string freeGameCompleteSound;
    bool needShowStartBoard = false;
    float delayTimeWithoutStartBoard = 1;
    engine::Ref<FreeBoardGroup> startGroup;
    engine::Ref<FreeBoardGroup> completeGroup;
    engine::Ref<FreeBoardGroup> waitClickGroup;
    bool ignoreWaitForClick = false;
    float startBoardDuration = 3;
    float completeBoardDuration = 3;
    std::function<void()> onStartBoardComplete;
    std::function<void()> onCompleteBoardComplete;
    std::shared_ptr<FreeBoardViewMediator_Link> mediator;  // injected
    std::shared_ptr<SoundService> soundService;            // injected
    bool keepStartBoardShowing = false;

    FreeBoardView_Link() = default;
    FreeBoardView_Link(const FreeBoardView_Link&) = default;

    virtual void ShowStartBoard(const std::string& boardLabel, const std::shared_ptr<engine::Sprite>& background);
    virtual void ShowCompleteBoard(int64_t winCredit, const std::shared_ptr<engine::Sprite>& background);
    void ShowWaitClickBoard(const std::string& boardLabel, const std::shared_ptr<engine::Sprite>& background);
    // A group that is animated has its animation stopped as it hides.
    static void HideGroup(const engine::Ref<FreeBoardGroup>& group);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStartComplete();
    void OnCompleteComplete();
    void PlayMusic();
    bool startDone_ = false;     // the start board has reported
    bool completeDone_ = false;  // the completion board has reported
};

}  // namespace Korvane::Slot
