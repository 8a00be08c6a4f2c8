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

// Copies animated light-sweep values into a label's font material after the animations ran:
// the shared material (every label on it follows), or with `ownInstance` the label's own copy.
class TMP_LightSweepSetter : public engine::Behaviour {
public:
    float mainPercentage = 0;
    float mainAlpha = 0;
    bool syncMain = false;
    float outlinePercentage = 0;
    float outlineAlpha = 0;

    TMP_LightSweepSetter() = default;
    TMP_LightSweepSetter(const TMP_LightSweepSetter& other) = default;

protected:
    void Awake() override;
    void LateUpdate() override;
    virtual bool ownInstance() const { return false; }

private:
    engine::Ref<engine::Text> tmp;
    bool copied_ = false;
};

class TMP_UGUI_LightSweepSetter : public TMP_LightSweepSetter {
public:
    TMP_UGUI_LightSweepSetter() = default;
    TMP_UGUI_LightSweepSetter(const TMP_UGUI_LightSweepSetter& other) = default;

protected:
    bool ownInstance() const override { return true; }
};

class TMP_SimpleDistortionSetter : public engine::Behaviour {
public:
    float xDistort = 0;
    float yDistort = 0;
    float speed = 0;

    TMP_SimpleDistortionSetter() = default;
    TMP_SimpleDistortionSetter(const TMP_SimpleDistortionSetter& other) = default;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> tmp;
};
