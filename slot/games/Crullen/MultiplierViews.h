#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/FreeBoardGroup.h"
#include "slot/framework/ui/FreeBoardView.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/games/Crullen/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Crullen {

class MultiplyViewMediator;

// The free round's multiplier picture: picture i shows 2 to the power i. A change pulses the
// picture with a sound; the last picture also shows the maximum text.
class MultiplyView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    static constexpr float kReportDelay = 0.2f;

    std::shared_ptr<MultiplyViewMediator> mediator;  // injected
    std::shared_ptr<SoundService> soundService;      // injected
    std::vector<std::shared_ptr<engine::Sprite>> multiplySprites;
    engine::Ref<engine::Image> multiplierImage;
    float featureScale = 1.2f;
    float scaleDuration = 0.2f;
    engine::Ref<engine::GameObject> maxMultiplierText;
    engine::Vector3 orginalScale{1, 1, 1};

    MultiplyView() = default;
    MultiplyView(const MultiplyView&) = default;

    // Turns to picture `index` and reports the end to the mediator.
    void SetMultiplier(int32_t index);
    int32_t PictureCount() const { return static_cast<int32_t>(multiplySprites.size()); }
    int32_t shownIndex() const { return shownIndex_; }

    // "multiplier: x4 this round, the free game's win x2 at its end".
    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPicture(int32_t index);
    void ReportEnd();

    int32_t shownIndex_ = 0;
    bool changing_ = false;  // a change is under way and its end not yet reported
};

class MultiplyViewMediator : public IMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    engine::Ref<MultiplyView> view;
    int32_t currentMultiply = 1;  // the multiplier the picture shows

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void SetMultiplier();
    void OnMultiplierComplete();
    // The picture of a multiplier: its base-2 logarithm, cut to a whole number.
    static int32_t PictureOf(int32_t multiplier);
};

// The complete board's three figures shown one after the other: the win, the multiplier, and the
// win times the multiplier; done when the result sound has played.
class CrullenFreeBoardCompleteGroup : public FreeBoardGroup {
public:
    float showLabelDelay = 0.5f;
    std::string showLabelSound;
    std::string resultSound;
    engine::Ref<engine::Text> beforeMultiplyLabel;
    engine::Ref<engine::Text> multiplierLabel;
    engine::Ref<engine::Text> afterMultiplyLabel;
    std::shared_ptr<SoundService> soundService;  // injected

    CrullenFreeBoardCompleteGroup() = default;
    CrullenFreeBoardCompleteGroup(const CrullenFreeBoardCompleteGroup&) = default;

    void PlayBoard(const std::string& text, const std::shared_ptr<engine::Sprite>& sp, Callback callback) override;
    void SetText(const std::string& text) override;

protected:
    void Awake() override;

private:
    engine::Coroutine ShowLabels(Callback callback);
    engine::CoroutineHandle showing_;
};

class CrullenFreeBoardView : public FreeBoardView {
public:
    CrullenFreeBoardView() = default;
    CrullenFreeBoardView(const CrullenFreeBoardView&) = default;

    void ShowCompleteBoard_Crullen(const std::string& label, int64_t winCredit);
};

class CrullenFreeBoardViewMediator : public FreeBoardViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> sonudService;  // injected
    engine::Ref<CrullenFreeBoardView> crullenView;

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void ShowCompleteBoard() override;

    // "{win}|{multiplier}|{win times the multiplier}".
    static std::string CompleteLabel(int64_t win, int32_t multiplier);
};

}  // namespace Korvane::Slot::Crullen
