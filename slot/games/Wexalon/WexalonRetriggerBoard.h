#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardGroup.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Wexalon/FeatureProxy.h"
#include "slot/games/Wexalon/WexalonHangingBehavior.h"
#include "slot/games/Wexalon/WexalonPathPlayer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Wexalon {

// The retrigger's pick board: eight cards, the turned ones greyed; one face-down card is picked
// (by a touch or by the timer), shows the dealt result and the board closes after its effect.
class WexalonRetriggerBoard : public FreeBoardGroup, public IConsoleLines {
public:
    enum class ShowTextType { SELECT = 0, WILD = 1, FREESPIN = 2 };

    engine::Ref<WexalonHangingBehavior> hangingBehaivor;
    std::vector<engine::Ref<engine::Button>> cardButtons;
    std::vector<engine::Ref<engine::SpriteRenderer>> cardRenerders;
    engine::Ref<engine::GameObject> selectCardTextGroup;
    engine::Ref<engine::GameObject> getLockWildTextGroup;
    engine::Ref<engine::GameObject> getFreeSpinTextGroup;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<engine::Sprite> unselect;
    std::shared_ptr<engine::Sprite> freeSpin;
    std::shared_ptr<engine::Sprite> lockWildOne;
    std::shared_ptr<engine::Sprite> lockWildTwo;
    std::shared_ptr<engine::Sprite> lockWildThree;
    float waitCompleteTime = 2;
    std::vector<engine::Ref<WexalonPathPlayer>> spotLight;
    engine::Ref<engine::Transform> addSpinTarget;
    engine::Ref<engine::SpriteRenderer> addSpinObject;
    std::shared_ptr<engine::Sprite> moveAddSpinSprite;
    std::shared_ptr<engine::Sprite> moveCompleteAddSpinSprite;
    float moveAddSpinDuration = 0.5f;
    float addSpinOffSetY = 0.5f;
    float offSetYDuration = 0.5f;

    WexalonRetriggerBoard() = default;
    WexalonRetriggerBoard(const WexalonRetriggerBoard&) = default;

    // `text` is the card row as "_"-joined numbers; the image is not used.
    void PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp, Callback callback) override;
    void SelectCard(int32_t index);
    void PlayAddSpin(int32_t index);
    engine::Coroutine WaitComplete();
    void OnRetriggerComplete();
    void OnAddSpinMoveComplete();
    void OnAddSpinFeatureComplete();
    void SetShowText(ShowTextType type);
    void SetCard(int32_t index, int32_t value, bool needGray);
    void SetCard(const std::vector<int32_t>& values, bool needGray);
    void SetAllCardInteractable(bool value);
    // The caption shown, for the console: "SELECT", "WILD", "FREESPIN" or empty.
    std::string ShownText() const;
    // "card pick: SELECT, cards 10_10_1_10_10_10_10_10 | tap <the first face-down card>".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector3 CardPosition(int32_t index) const;
    void Finish();

    bool picked_ = false;  // one pick per opening
    std::vector<engine::Tween> moves_;
    engine::CoroutineHandle waitComplete_;
};

}  // namespace Korvane::Slot::Wexalon
