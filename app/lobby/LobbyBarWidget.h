#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

// The reward widgets embedded in the lobby bars (game rewards, time rewards, rewarded adverts,
// daily rewards, big wheel, piggy bank). The reward features derive their views from this, so
// the bars drive them without linking the features.
class LobbyBarWidget : public engine::Behaviour {
public:
    LobbyBarWidget() = default;
    LobbyBarWidget(const LobbyBarWidget& other) : Behaviour(other), enableShowPanel(other.enableShowPanel) {}

    // Fetches and shows the widget's state; the default has nothing to fetch.
    virtual engine::Coroutine Init();
    // Back from a game: refresh what may have changed meanwhile.
    virtual void BackToLobbyUpdate() {}
    // A game was opened over the lobby.
    virtual void OnOpenGame() {}
    // The widget's button was pressed; may clear enableShowPanel to keep its panel closed.
    virtual void OnClick() {}

    // Whether the widget's panel may open after OnClick.
    bool enableShowPanel = true;
};
