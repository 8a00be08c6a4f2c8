/*
 * Declares a line mover whose shifts work on stored points, which GetPosition has to read first.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Vector.h"

#include <string>
#include <vector>

// Moves every point of a line up or down and puts them back.
class Moveline : public engine::Behaviour {
public:
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> reserPositions;
    float moveAmount = 0;
    // "true" after a successful read, "NO" when no renderer was found; Shift compares the exact
    // text.
    std::string m_hasLine;

    Moveline() = default;
    // Points are not copied, so a copy needs its own GetPosition.
    Moveline(const Moveline& other) : Behaviour(other), moveAmount(other.moveAmount) {}

    void GetPosition();
    void MoveLinePlus() { Shift(moveAmount); }
    void MoveLineStruct() { Shift(-moveAmount); }
    void ResetLine();

private:
    void Shift(float dy);
    engine::Ref<engine::LineRenderer> lr;
};
