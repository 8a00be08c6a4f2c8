#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers in drawing order. "Default" has id 0 and value 0; layers before it
// have negative values. An unknown name or id means "Default".
class SortingLayer {
public:
    // Replaces the order; "Default" is put first when the list lacks it. A name keeps its id
    // across calls.
    static void SetLayers(const std::vector<std::string>& namesInOrder);
    static std::vector<SortingLayer> layers();

    static int32_t NameToID(std::string_view name);
    static std::string IDToName(int32_t id);
    static bool IsValid(int32_t id);
    static int32_t GetLayerValueFromID(int32_t id);
    static int32_t GetLayerValueFromName(std::string_view name);
    // Back to "Default" alone (tests).
    static void Reset();

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    int32_t value() const { return value_; }

private:
    SortingLayer(int32_t id, std::string name, int32_t value) : id_(id), name_(std::move(name)), value_(value) {}
    int32_t id_ = 0;
    std::string name_;
    int32_t value_ = 0;
};

}  // namespace engine
