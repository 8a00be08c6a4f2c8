/*
 * Keeps a process-wide table of shaders and property ids, and materials that override their
 * shader's default values. A read looks in the material's own values first and then in the
 * shader's defaults; a write goes to the material alone, so other materials on the same shader are
 * not affected. FromJson feeds a file through the same setters, and a static initialiser registers
 * it as the bundle loader for "Material".
 */
#include "engine/render/Material.h"

#include "engine/anim/AnimationAssetError.h"
#include "engine/assets/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// ids and names are the two directions of one mapping: names[id] is the string that ids maps to
// id. Entries must be added to both together and not removed, or later ids would repeat or point
// at the wrong name.
struct ShaderTable {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::unordered_map<std::string, int32_t> ids;
    std::vector<std::string> names;

    ShaderTable() {
        const std::map<std::string, ShaderPropertyValue, std::less<>> sprite{{"_Color", Color::white()},
                                                                             {"_MainTex", TextureProperty{}}};
        Add("Sprites/Default", sprite, 3000);
        Add("UI/Default", sprite, 3000);
        Add("Unlit/Texture", {{"_MainTex", TextureProperty{}}}, 2000);
        Add("Particles/Additive", {{"_TintColor", Color(0.5f, 0.5f, 0.5f, 0.5f)}, {"_MainTex", TextureProperty{}}},
            3000);
    }
    std::shared_ptr<Shader> Add(std::string name, std::map<std::string, ShaderPropertyValue, std::less<>> defaults,
                                int32_t queue) {
        // An existing shader object is updated in place, so materials that already hold it see the
        // new defaults and queue. This also covers a shader that Find created before it was
        // registered.
        auto& slot = shaders[name];
        if (!slot) slot = std::make_shared<Shader>(name);
        slot->defaults = std::move(defaults);
        slot->renderQueue = queue;
        return slot;
    }
};

// Built on the first call rather than at file scope, so that static initialisers elsewhere can use
// the table whatever order they run in.
ShaderTable& Shaders() {
    static ShaderTable table;
    return table;
}

}  // namespace

// Does not return null for an unknown name: it adds a shader with that name and no registered
// defaults, and later calls return the same object. A misspelt name is therefore not reported.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& table = Shaders().shaders;
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    auto shader = std::make_shared<Shader>(std::string(name));
    table.emplace(std::string(name), shader);
    return shader;
}

std::shared_ptr<Shader> Shader::Register(std::string name,
                                         std::map<std::string, ShaderPropertyValue, std::less<>> defaults,
                                         int32_t renderQueue) {
    return Shaders().Add(std::move(name), std::move(defaults), renderQueue);
}

// Ids count up from 0 in the order names are first asked for, so they hold for the current run
// only and must not be stored in files.
int32_t Shader::PropertyToID(std::string_view name) {
    ShaderTable& table = Shaders();
    std::string key(name);
    auto it = table.ids.find(key);
    if (it != table.ids.end()) return it->second;
    const auto id = static_cast<int32_t>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(std::move(key), id);
    return id;
}

// An unknown id gives a reference to a static empty string. Other references point into the names
// vector, which PropertyToID can grow, so copy the string to keep it.
const std::string& Shader::IDToPropertyName(int32_t id) {
    static const std::string none;
    const auto& names = Shaders().names;
    return id >= 0 && static_cast<size_t>(id) < names.size() ? names[static_cast<size_t>(id)] : none;
}

// The pointer leads into the shader's own map; registering the shader again replaces that map, so
// use the pointer at once.
const ShaderPropertyValue* Shader::Default(std::string_view property) const {
    auto it = defaults.find(property);
    return it == defaults.end() ? nullptr : &it->second;
}

Material::Material(std::shared_ptr<Shader> materialShader)
    : shader_(materialShader ? std::move(materialShader) : Shader::Find("Hidden/InternalErrorShader")) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (shader) shader_ = std::move(shader);
}

bool Material::HasProperty(std::string_view property) const {
    return values_.find(property) != values_.end() || (shader_ && shader_->HasDeclared(property));
}

template <class T>
const T* Material::Find(std::string_view property) const {
    // An own value of another type hides the shader's default: the result is null and the default
    // is not consulted. After SetColor on "_MainTex", for instance, GetTexture gives null even if
    // the shader declares a texture there.
    if (auto it = values_.find(property); it != values_.end()) return std::get_if<T>(&it->second);
    if (const ShaderPropertyValue* fallback = shader_ ? shader_->Default(property) : nullptr)
        return std::get_if<T>(fallback);
    return nullptr;
}

// Find matches the exact stored type, so a number is looked up twice: a value stored by SetInt as
// 3 reads here as 3.0. GetInt does the reverse.
float Material::GetFloat(std::string_view property) const {
    if (const float* value = Find<float>(property)) return *value;
    if (const int32_t* value = Find<int32_t>(property)) return static_cast<float>(*value);
    return 0;
}
void Material::SetFloat(std::string_view property, float value) {
    values_.insert_or_assign(std::string(property), value);
}

int32_t Material::GetInt(std::string_view property) const {
    if (const int32_t* value = Find<int32_t>(property)) return *value;
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (const float* value = Find<float>(property)) return static_cast<int32_t>(*value);
    return 0;
}
void Material::SetInt(std::string_view property, int32_t value) {
    values_.insert_or_assign(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    if (const Color* value = Find<Color>(property)) return *value;
    // Colours and vectors can stand in for each other, x, y, z, w matching r, g, b, a. GetVector
    // does the reverse.
    if (const Vector4* value = Find<Vector4>(property)) return {value->x, value->y, value->z, value->w};
    return Color::clear();
}
void Material::SetColor(std::string_view property, const Color& value) {
    values_.insert_or_assign(std::string(property), value);
}

Vector4 Material::GetVector(std::string_view property) const {
    if (const Vector4* value = Find<Vector4>(property)) return *value;
    if (const Color* value = Find<Color>(property)) return {value->r, value->g, value->b, value->a};
    return {};
}
void Material::SetVector(std::string_view property, const Vector4& value) {
    values_.insert_or_assign(std::string(property), value);
}

// Gives the material its own texture slot to write to. On the first write the shader's default
// slot is copied, so that setting only the offset keeps the default texture and scale, and the
// shared default stays unchanged. An own value of another type is replaced by a blank slot.
TextureProperty& Material::TextureSlot(std::string_view property) {
    auto it = values_.find(property);
    if (it == values_.end() || !std::holds_alternative<TextureProperty>(it->second)) {
        const TextureProperty* fallback = Find<TextureProperty>(property);
        it = values_.insert_or_assign(std::string(property), fallback ? *fallback : TextureProperty{}).first;
    }
    return std::get<TextureProperty>(it->second);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    const TextureProperty* slot = Find<TextureProperty>(property);
    return slot ? slot->texture : nullptr;
}
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    TextureSlot(property).texture = std::move(texture);
}
Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureProperty* slot = Find<TextureProperty>(property);
    return slot ? slot->offset : Vector2{0, 0};
}
void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    TextureSlot(property).offset = offset;
}
Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureProperty* slot = Find<TextureProperty>(property);
    // A property without a slot reads as untransformed: scale 1 here, offset 0 in
    // GetTextureOffset.
    return slot ? slot->scale : Vector2{1, 1};
}
void Material::SetTextureScale(std::string_view property, const Vector2& scale) { TextureSlot(property).scale = scale; }

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps each keyword in the list once, in the order of enabling.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}
void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [keyword](const std::string& k) { return k == keyword; });
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// Properties are merged but keywords are replaced. With a and b here and b and c in the other, the
// result has this a and the other's b and c. Name, shader and render queue stay as they are.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    for (const auto& [key, value] : other.values_) values_.insert_or_assign(key, value);
    keywords_ = other.keywords_;
}

namespace {

// A JSON array of `size` numbers at fields.Place(member) + "." + key.
std::vector<float> Numbers(const detail::JsonFields& fields, const std::string& member, const std::string& key,
                           const nlohmann::json& value, size_t size) {
    const std::string place = member + "." + key;
    // Callers index the result up to size - 1 without checking, so the length has to be settled
    // here.
    if (!value.is_array() || value.size() != size)
        fields.Fail(place, "must be an array of " + std::to_string(size) + " numbers");
    std::vector<float> numbers;
    for (const nlohmann::json& item : value) {
        if (!item.is_number()) fields.Fail(place, "must be an array of " + std::to_string(size) + " numbers");
        numbers.push_back(item.get<float>());
    }
    return numbers;
}

template <class Each>
void ForMembers(const detail::JsonFields& fields, const char* member, Each each) {
    // Sections are optional: an absent one is skipped, while one that is not an object is an
    // error.
    if (!fields.Has(member)) return;
    const nlohmann::json& table = fields.Value(member);
    if (!table.is_object()) fields.Fail(member, "must be an object");
    for (auto it = table.begin(); it != table.end(); ++it) each(it.key(), it.value());
}

}  // namespace

// Sections are applied in the order below, and a later one overwrites an earlier one that uses the
// same key: a key in both "floats" and "ints" ends up as an integer. Offsets and scales are the
// exception, since both write to parts of one texture slot. No section assigns a texture; that is
// left to SetTexture.
std::shared_ptr<Material> Material::FromJson(std::string_view text, const std::string& fileName) {
    const nlohmann::json document = detail::JsonFields::ParseObject(text, fileName);
    const detail::JsonFields root(document, fileName, "");
    auto material = std::make_shared<Material>(Shader::Find(root.RequireString("shader")));
    material->name = root.String("name", "");
    if (root.Has("renderQueue")) material->SetRenderQueue(root.Integer("renderQueue", -1));
    ForMembers(root, "floats", [&](const std::string& key, const nlohmann::json& value) {
        if (!value.is_number()) root.Fail("floats." + key, "must be a number");
        material->SetFloat(key, value.get<float>());
    });
    ForMembers(root, "ints", [&](const std::string& key, const nlohmann::json& value) {
        // Stricter than "floats", which takes any number: 2 is accepted here, but 2.0 parses as a
        // floating-point value and is refused.
        if (!value.is_number_integer()) root.Fail("ints." + key, "must be an integer");
        material->SetInt(key, value.get<int32_t>());
    });
    ForMembers(root, "colors", [&](const std::string& key, const nlohmann::json& value) {
        const std::vector<float> c = Numbers(root, "colors", key, value, 4);
        material->SetColor(key, Color(c[0], c[1], c[2], c[3]));
    });
    ForMembers(root, "vectors", [&](const std::string& key, const nlohmann::json& value) {
        const std::vector<float> v = Numbers(root, "vectors", key, value, 4);
        material->SetVector(key, Vector4(v[0], v[1], v[2], v[3]));
    });
    ForMembers(root, "textureOffsets", [&](const std::string& key, const nlohmann::json& value) {
        const std::vector<float> v = Numbers(root, "textureOffsets", key, value, 2);
        material->SetTextureOffset(key, {v[0], v[1]});
    });
    ForMembers(root, "textureScales", [&](const std::string& key, const nlohmann::json& value) {
        const std::vector<float> v = Numbers(root, "textureScales", key, value, 2);
        material->SetTextureScale(key, {v[0], v[1]});
    });
    if (root.Has("keywords")) {
        const nlohmann::json& keywords = root.Value("keywords");
        if (!keywords.is_array()) root.Fail("keywords", "must be an array of strings");
        for (const nlohmann::json& keyword : keywords) {
            if (!keyword.is_string()) root.Fail("keywords", "must be an array of strings");
            // Going through EnableKeyword drops repeated entries.
            material->EnableKeyword(keyword.get<std::string>());
        }
    }
    return material;
}

namespace {
// Runs during static initialisation for its side effect. The asset name is passed as the file
// name, so errors name the asset.
const bool kMaterialLoader = [] {
    AssetLoaders::Register<Material>("Material", [](const AssetSource& source) {
        return Material::FromJson(std::string(source.bytes.begin(), source.bytes.end()), source.assetName);
    });
    return true;
}();
}  // namespace

}  // namespace engine

ENGINE_TYPE(engine::Shader, "engine.Shader") { type.Field("name", &engine::Shader::name); }
// Only the name is registered as a field; shader, property values and keywords are not.
ENGINE_TYPE(engine::Material, "engine.Material") { type.Field("name", &engine::Material::name); }
