/*
 * Asks for a plain download and describes its result as a texture; the request must be created
 * before the data is read.
 */
#pragma once

#include "data/assets/BaseGetter.h"
#include "engine/reflect/Any.h"

#include <string>
#include <typeindex>

// A plain download read as a texture.
class TextureGetter : public BaseGetter {
public:
    std::string ResKey() const override { return FileStem(Key()); }
    void CreateRequest(const std::string& key, int32_t ver) override { MakeRequest(false, key, ver); }
    engine::Any GetData() const override;
    std::type_index GetDataType() const override { return typeid(engine::Texture2D); }
};
