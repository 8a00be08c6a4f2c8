#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/input/Collider.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/CameraProxy.h"
#include "slot/framework/ui/IConsoleLines.h"
#include "slot/framework/win/WinProxy.h"
#include "slot/games/Drosmere/FeatureProxy_Drosmere.h"
#include "slot/games/Drosmere/SymbolViews.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot::Drosmere {

class WildMultiplierView;
class CardsController;

// A wild in row r stands at y = 2.3 - 2.3 r over the middle reel (x = 0).
float WildY(float row);

enum class eWildLogoEvent : int32_t { Play = 0, Stop = 1, StopById = 2, Result = 3, Paus = 4, Resume = 5 };

enum class CardEvents : int32_t {
    ExplosionComplete = 0,
    SelectComplete = 1,
    OpenComplete = 2,
    HideComplete = 3,
    ShowResultComplete = 4,
    CardonClick = 5
};

// The three wild logos over the board: a pulse wave while a round runs, one raised for the hit wild.
class WildMultiplierLogo : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> wildSprite;  // wilds 1, 2, 3
    int32_t CurrentWWID = 0;
    engine::Vector3 LowScale{0.9f, 0.9f, 1}, NormalScale{1, 1, 1}, HighScale{1.2f, 1.2f, 1},
        HighScaleLv2{1.4f, 1.4f, 1};

    WildMultiplierLogo() = default;
    WildMultiplierLogo(const WildMultiplierLogo&) = default;

    void DoEvent(eWildLogoEvent event, int32_t id);

protected:
    void OnDestroy() override;

private:
    engine::Transform* Logo(int32_t index) const;
    void PlayWave();
    void KillAll();
};

// One of the four cards: bursts out of the wild, floats, turns when picked and flips to its face.
class WildMultiplierCard : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> CardBack, CardFace, CardSelect;
    std::shared_ptr<engine::Sprite> CardSelectGlow01;
    std::vector<std::shared_ptr<engine::Sprite>> CardFacesX124 =
        std::vector<std::shared_ptr<engine::Sprite>>(5);  // by card value
    engine::Ref<engine::Collider> ButtonTrigger;          // the touch area, enabled only while a pick is taken
    engine::Ref<engine::Animator> CardFaceAnim;
    engine::Ref<engine::Animator> CardSelectAnim;
    engine::Color alphaClolor = engine::Color(1, 1, 1, 0);
    float rotDuration = 0.5f;
    engine::Ref<engine::Transform> CardYRotObj;
    engine::Ref<CardsController> cardsController;
    engine::Vector3 StartPos, TargetPos, TargetAng, StartScale{0.95f, 0.95f, 1}, TargetScale;
    int32_t faceValue = 0;  // the value its face shows, 0 while face down

    WildMultiplierCard() = default;
    WildMultiplierCard(const WildMultiplierCard&) = default;

    void SetInit();
    void SetTouchable(bool touchable);
    // The overshoot of the burst from the card's place now (the wild's) to `StartPos`.
    void SetTargets();
    void Burst();
    void PlayOnClick();
    void SetFace(int32_t value);
    void Open(float delay);
    void PlayFaceEffect(const std::string& state);
    void MoveToCentre();
    void HideAway();
    void KillTweens();
    // A tap on the card's touch area picks it.
    void OnMouseUpAsButton();

protected:
    void OnDestroy() override;

private:
    void Float();
    void Report(CardEvents event);
    void SetGlowVisible(bool visible);
};

// Lays the four cards out of the wild, takes one pick, reveals the server's value on it and
// values for show on the others, and hides them again.
class CardsController : public engine::Behaviour {
public:
    static constexpr int32_t CARDS = 4;
    using CallBack = std::function<void()>;

    std::vector<engine::Ref<WildMultiplierCard>> Cards;
    engine::Ref<engine::GameObject> MaskObj;
    std::vector<engine::Ref<engine::ParticleSystem>> ExplosionParticle;
    std::vector<float> Xpos = {-3.3f, -1.1f, 1.1f, 3.3f};
    engine::Vector3 WildPos;
    int32_t ActCount = 0;
    int32_t SelectMutiple = 1;
    int32_t SelectIntdex = -1;
    std::vector<int32_t> ShowIndexList;
    std::vector<int32_t> ShowMutipleList;
    int32_t currMuitple = 1;
    CallBack CompleteCallBack;
    engine::Ref<WildMultiplierView> BaseView;
    bool isReplay = false;
    int32_t HideAlreadyCount = 0;
    bool isSetCardsSelectable = false;

    CardsController() = default;
    CardsController(const CardsController&) = default;

    void Init(WildMultiplierView* view, bool isReplayMode);
    void StartCardsShow(float Position, int32_t Multiple, int32_t TotalMultiple, CallBack callBack);
    void OnCardClickComplete(int32_t cardnum);
    void SelectCardForAutoSpin();
    void SelectCard(int32_t index);
    void DoCardEvents(CardEvents event);
    void CloseAllCard();
    void PlayStartShowCards();
    // The values the other cards show for a card value and the wild's multiplier before it.
    static std::vector<int32_t> OtherValues(int32_t cardValue, int32_t multiplier);
    // What the console shows of the cards; empty while none are out.
    std::string ConsoleLine() const;

protected:
    void OnDestroy() override;

private:
    WildMultiplierCard* Card(int32_t index) const;
    void LayOut();
    void PlayShowResult();
    void RevealOther();
    void PlayHideCards();
    void Finish();
    void PlaySound(const std::string& name);
    void Shake(int32_t level);

    bool shown_ = false;     // cards are out in this show
    bool finished_ = false;  // the callback has been called in this show
};

class WildMultiplierMediator;

// The free game's board of wild multipliers, the logos and the card feature over the hit wild.
class WildMultiplierView : public engine::Behaviour, public IView, public IConsoleLines {
public:
    std::shared_ptr<WildMultiplierMediator> mediator;  // injected
    std::vector<float> BoxOpenTimeOffset = {0, 0, 0};
    std::vector<engine::Ref<engine::Text>> textWildMultiplier;
    int32_t MultiplierFontSizeX32 = 60, MultiplierFontSizeX8X16 = 50, MultiplierFontSizeX2X4 = 40;
    std::vector<engine::Ref<engine::Image>> WildMultiplierImage;
    engine::Ref<engine::Animator> FeatureAnimObj;
    engine::Ref<engine::SpriteRenderer> FeatureSR;
    engine::Ref<WildMultiplierLogo> WildLogo;
    engine::Ref<CardsController> cardsController;
    engine::Ref<SymbolMultiplierContainer> symbolMultiplierContainer;
    std::shared_ptr<SoundService> soundService;  // injected
    std::vector<std::string> showMultiplierClipNames = {
        "Free_SymbolWWGoldChange_{0}X", "Free_SymbolWWSliverChange_{0}X", "Free_SymbolWWCopperChange_{0}X"};
    std::string sound_MultiplierChange = "Sound_FreeMultiplierChange_{0}X";
    std::string sound_FreeWildExplode_1 = "Sound_FreeWildExplode_1";
    std::string sound_FreeWildExplode_2 = "Sound_FreeWildExplode_2";
    std::string sound_FreeWildExplode_3 = "Sound_FreeWildExplode_3";
    engine::Ref<WarningLight> warningLight;
    std::map<std::string, float> animClipsTime;
    std::array<int32_t, 3> shownMultipliers{};  // what the board shows

    WildMultiplierView() = default;
    WildMultiplierView(const WildMultiplierView&) = default;

    void UpdateWildMultiplier(const std::array<int32_t, 3>& values);
    void StartFeature();
    void DoWildLogoEvent(eWildLogoEvent event, int32_t id = 0);
    void PlayOpenBoxAnim(engine::Vector2 position, int32_t multiplier);
    void ShowChangeMultiplier(int32_t wildID, int32_t multiplier);
    void SetWildMultiplierImage(int32_t wildID, int32_t multiplier, engine::Vector2 position);
    void Show32xEffect(int32_t wildID);
    void SetFeatureObjVisble(bool visible);
    void SetAnimClipTime();
    void StartCardsShow(float row, int32_t cardValue, int32_t multiplier, std::function<void()> callBack);
    void DoCameraShake(int32_t level);
    // The named state's clip length; 0 for a state the feature object has no clip for.
    float ClipTime(const std::string& state) const;
    // A format text's one placeholder filled.
    static std::string Fill(const std::string& format, int32_t value);
    static std::string MultiplierText(int32_t value);

    void AppendConsoleLines(std::vector<std::string>& lines) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayFeatureState(const std::string& state);
};

class WildMultiplierMediator : public IMediator {
public:
    engine::Ref<WildMultiplierView> view;
    std::shared_ptr<FeatureProxy_Drosmere> featureProxy;  // injected
    std::shared_ptr<CameraProxy> cameraProxy;             // injected
    std::shared_ptr<WinProxy> winProxy;                   // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;         // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;
    void FreeGameInit();
    void UpdateWildMultiples();
    void WildLogoPlay();
    void WildLogoStop();
    void StartFeature();
    void PlayOpenBoxAnim();
    void StartShowCard();
    void OpenFinish();
    void CompleteSelectCard();
    void SetMultipleImage();
    void Request32xEffect();
    void RespinCloseFeatureObj();
    void OpenFeatureObj();
    void RequestShake(int32_t level);
    std::shared_ptr<RecoveryProxy> GetRecoveryProxy() const { return recoveryProxy; }
};

}  // namespace Korvane::Slot::Drosmere
