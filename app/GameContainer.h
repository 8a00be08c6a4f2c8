#pragma once

#include "core/BaseEvent.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>

// The lobby's holder of in-game services: it forwards the lobby's language, game-opening and
// going-home notices to the help controller and shows its pop-up messages.
class GameContainer : public engine::Behaviour {
public:
    using Handler = std::function<void(const engine::ObjectArray&)>;

    GameContainer() = default;
    GameContainer(const GameContainer& other)
        : Behaviour(other), UpBarMask(other.UpBarMask), HelpPanel(other.HelpPanel) {}

    engine::Ref<engine::GameObject> UpBarMask;
    engine::Ref<engine::GameObject> HelpPanel;

    // The lobby's container; made on an object "GameContainer" that survives scene changes when none exists.
    static GameContainer* Instance();

    void SetAction(Handler langchange, Handler gameenter, Handler backhome);
    void OnLanguageChange(const Common::Event::EventParam& obj);
    void OnGameEnter(const Common::Event::EventParam& obj);
    void OnBackHome(const Common::Event::EventParam& obj);
    // Shows the string book's row `index` as a pop-up message.
    static void PopUpMsg(int32_t index);
    engine::Coroutine Init();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Handler _onlanguagechange;
    Handler _ongameenter;
    Handler _onbackhome;
};
