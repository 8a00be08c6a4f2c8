#pragma once

#include "core/BaseEvent.h"
#include "core/timer/ITimer.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include <cstdint>
#include <memory>

class GameObjectAssetBundleRequest;

// The lobby screen between the bars: the scrolling game icons, the turning side-advert carousel,
// a decorative effect and the lobby music. One copy of the bundle's template per lobby showing.
class LobbyMain : public engine::Behaviour {
public:
    using EventParam = Common::Event::EventParam;

    engine::Ref<ScrollRectV2_Resource> ScrollRectGameObj;
    engine::Ref<ScrollRectV2_Resource> ScrollRectADObj;
    engine::Ref<engine::GameObject> FxContainer;
    engine::Ref<engine::GameObject> FxPrefab;
    std::shared_ptr<engine::AudioClip> LobbyBGM;

    LobbyMain() = default;
    LobbyMain(const LobbyMain& other);

    // Loads the template and places one view, set up, under `parent`.
    static engine::Coroutine AddObject(engine::GameObject* parent);
    engine::Coroutine Init();

    void SetShrineItem(int32_t index, engine::GameObject* go);
    void SetItemInfo(int32_t index, engine::GameObject* go);
    void GameScrollToItem(int32_t idx);
    void SetGameIcon(const EventParam& obj);
    void SetAdvIcon();
    void StartTimer();
    void StopTimer();
    void OnAdvTurn(float);
    void OnScrolling(int32_t page, engine::GameObject* go);
    void OnLuckyGameEnd(const EventParam& obj);
    void RemoveAdvIconSprite(const EventParam& obj);

    float AdvPlayTime() const { return _advPlayTime; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void PlayMusicAfterASecond();
    void RemoveEvents();
    template <class F>
    void forEachRegistration(F&& apply);

    std::shared_ptr<Molvek::Timer::Core::ITimer> _timer;
    static inline std::shared_ptr<GameObjectAssetBundleRequest> _request;
    float _advPlayTime = 0;
};
