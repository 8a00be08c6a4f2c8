#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

// A label that counts up at `speed` units a second while counting is on, showing whole numbers.
class AddAnimNumber : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    float speed = 1;
    bool addNumBool = false;
    float addNum = 0;
    std::function<void()> SetStrFn;
    std::function<void()> EndFn;

    AddAnimNumber() = default;
    AddAnimNumber(const AddAnimNumber& other) : Behaviour(other), text(other.text), speed(other.speed) {}

    void SetCallBack(std::function<void()> setText, std::function<void()> endMotion);
    // Exactly "true" or "false"; anything else changes nothing.
    void SetAddNumBool(const std::string& s);
    void SetTxtChange();
    void SetLevelUpReward(const std::string& s);
    void EndMotion();

protected:
    void Update() override;
};
