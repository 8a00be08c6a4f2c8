#pragma once

#include "data/assets/BaseGetter.h"
#include "engine/reflect/Any.h"

#include <string>
#include <typeindex>

// A plain download read as an audio clip; transfers carry no clips here, so it finds none.
class AudioGetter : public BaseGetter {
public:
    std::string ResKey() const override { return FileStem(Key()); }
    void CreateRequest(const std::string& key, int32_t ver) override { MakeRequest(false, key, ver); }
    engine::Any GetData() const override;
    std::type_index GetDataType() const override;
};
