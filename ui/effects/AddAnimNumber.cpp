#include "ui/effects/AddAnimNumber.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

#include <cmath>

using namespace engine;

ENGINE_TYPE(AddAnimNumber, "AddAnimNumber") {
    type.Base<Behaviour>()
        .Field("text", &AddAnimNumber::text)
        .Field("speed", &AddAnimNumber::speed)
        .Method("SetAddNumBool", &AddAnimNumber::SetAddNumBool)
        .Method("SetTxtChange", &AddAnimNumber::SetTxtChange)
        .Method("SetLevelUpReward", &AddAnimNumber::SetLevelUpReward)
        .Method("EndMotion", &AddAnimNumber::EndMotion);
}
ENGINE_TYPE(TMP_LightSweepSetter, "TMP_LightSweepSetter") {
    using S = TMP_LightSweepSetter;
    type.Base<Behaviour>()
        .Field("mainPercentage", &S::mainPercentage)
        .Field("mainAlpha", &S::mainAlpha)
        .Field("syncMain", &S::syncMain)
        .Field("outlinePercentage", &S::outlinePercentage)
        .Field("outlineAlpha", &S::outlineAlpha);
}
ENGINE_TYPE(TMP_UGUI_LightSweepSetter, "TMP_UGUI_LightSweepSetter") { type.Base<TMP_LightSweepSetter>(); }
ENGINE_TYPE(TMP_SimpleDistortionSetter, "TMP_SimpleDistortionSetter") {
    using S = TMP_SimpleDistortionSetter;
    type.Base<Behaviour>().Field("xDistort", &S::xDistort).Field("yDistort", &S::yDistort).Field("speed", &S::speed);
}

void AddAnimNumber::SetCallBack(std::function<void()> setText, std::function<void()> endMotion) {
    SetStrFn = std::move(setText);
    EndFn = std::move(endMotion);
}

void AddAnimNumber::SetAddNumBool(const std::string& s) {
    if (s == "true") addNumBool = true;
    if (s == "false") addNumBool = false;
}

void AddAnimNumber::SetTxtChange() {
    if (SetStrFn) SetStrFn();
}

void AddAnimNumber::SetLevelUpReward(const std::string& s) {
    if (Text* label = text.Get()) label->SetText(s);
}

void AddAnimNumber::EndMotion() {
    if (EndFn) EndFn();
}

void AddAnimNumber::Update() {
    if (!addNumBool) return;
    addNum += Time::deltaTime() * speed;
    if (Text* label = text.Get()) label->SetText(std::to_string(static_cast<int64_t>(std::floor(addNum))));
}

void TMP_LightSweepSetter::Awake() { tmp = GetComponent<Text>(); }

void TMP_LightSweepSetter::LateUpdate() {
    Text* label = tmp.Get();
    if (!label || !label->material()) return;
    if (ownInstance() && !copied_) {
        label->SetMaterial(std::make_shared<Material>(*label->material()));
        copied_ = true;
    }
    Material& material = *label->material();
    material.SetFloat("_MainPercentage", mainPercentage);
    material.SetFloat("_MainAlpha", mainAlpha);
    material.SetFloat("_SYNC", syncMain ? 1.0f : 0.0f);
    material.SetFloat("_OutlinePercentage", outlinePercentage);
    material.SetFloat("_OutlineAlpha", outlineAlpha);
}

void TMP_SimpleDistortionSetter::Awake() { tmp = GetComponent<Text>(); }

void TMP_SimpleDistortionSetter::LateUpdate() {
    Text* label = tmp.Get();
    if (!label || !label->material()) return;
    label->material()->SetFloat("_XDistort", xDistort);
    label->material()->SetFloat("_YDistort", yDistort);
    label->material()->SetFloat("_Speed", speed);
}
