/*
 * Advances a running number each frame while counting is on and writes it to a label. The switch
 * and the text setter take strings, and two stored callbacks let outside code react to
 * SetTxtChange and EndMotion, which are also reachable by name through reflection.
 */
#include "ui/effects/AddAnimNumber.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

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

// Replaces both callbacks together; either may be empty, since each is tested before it is called.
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

// Writes straight to the label; while counting is on, the next Update overwrites this text.
void AddAnimNumber::SetLevelUpReward(const std::string& s) {
    if (Text* label = text.Get()) label->SetText(s);
}

void AddAnimNumber::EndMotion() {
    if (EndFn) EndFn();
}

void AddAnimNumber::Update() {
    if (!addNumBool) return;
    // The total is kept as a fraction and is not reset when counting stops, so switching it on
    // again continues from the old value.
    addNum += Time::deltaTime() * speed;
    // Rounds down for display only: at speed 10, after 0.25 s the total is 2.5 and the label shows
    // "2". The integer cast also keeps to_string from printing decimals.
    if (Text* label = text.Get()) label->SetText(std::to_string(static_cast<int64_t>(std::floor(addNum))));
}
