#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>
#include <string>

// The percentage read-out of the resource-loading mask; empty until a value is set.
class LoadProgressObj : public engine::Behaviour {
public:
    LoadProgressObj() = default;
    LoadProgressObj(const LoadProgressObj& other) : Behaviour(other) {}

    void SetLoadProgress(int32_t progress) { text_ = std::to_string(progress) + "%"; }
    void Clear() { text_.clear(); }
    const std::string& ResourceLoadProgress() const { return text_; }

private:
    std::string text_;
};
