/*
 * Shows or hides a page by switching its whole game object on or off, not just this behaviour.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

// A page shown while something loads.
class WaitingPage : public engine::Behaviour {
public:
    WaitingPage() = default;
    WaitingPage(const WaitingPage& other) : Behaviour(other) {}
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
};
