#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

// The test stage's child: logs each moment of its life, and shows and hides over two seconds.
class TEST_SUB : public engine::Behaviour {
public:
    static engine::Coroutine Show();
    static engine::Coroutine Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};
