/*
 * Turns JSON values of content files into typed field values and reports errors with the file and
 * the place inside it. A ValueReader stands for one JSON value and its path; Member and Element
 * give readers for the parts, with the path extended. Read chooses by type between a registered
 * converter, an enum and an asset handle, while ReadRef and ReadAsset follow references and load
 * assets. ReadFields pairs an object's members with a type's fields, and FieldRead::Apply later
 * sets them. Fields that need the built objects wait until those exist, which is why ReadRecord
 * may return a late value.
 */
#include "engine/assets/ValueConverters.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Ascii.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

std::unordered_map<std::type_index, ValueConverters::Converter>& Table() {
    // Built on first use, so static initialisers of other units can register in whatever order
    // they run. It is not deleted, so it also outlasts static destruction.
    static auto* table = new std::unordered_map<std::type_index, ValueConverters::Converter>();
    return *table;
}

// Quotes inside the text are not escaped; the results here go into error messages.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

template <class I>
void RegisterInteger() {
    ValueConverters::Register<I>([](const ValueReader& reader) {
        // The upper half of uint64_t does not fit the int64_t that Integer works in, so this type
        // has its own reader. The other types pass their limits as bounds: int8_t accepts -128 to
        // 127.
        if constexpr (std::is_same_v<I, uint64_t>) {
            return reader.Unsigned();
        } else {
            return static_cast<I>(reader.Integer(std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
        }
    });
}

// [x, y, ...] with exactly N numbers.
template <size_t N>
std::array<float, N> Floats(const ValueReader& reader) {
    // The size has to be checked before Element is called, as an index past the end would raise
    // the JSON library's own exception instead of one that names the place.
    if (!reader.json().is_array() || reader.size() != N)
        reader.Fail("expected an array of " + std::to_string(N) + " numbers");
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i) values[i] = reader.Element(i).Float();
    return values;
}

// "#RRGGBB" or "#RRGGBBAA" as four bytes.
std::array<uint8_t, 4> HexColor(const ValueReader& reader) {
    const std::string& text = reader.String();
    // Alpha starts at 255, which the short form leaves untouched.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        reader.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // i steps over digit pairs after the '#': i = 0 reads characters 1 and 2 into byte 0, i = 6
    // reads 7 and 8 into byte 3. With seven characters the loop ends after i = 4.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int high = HexDigit(text[i + 1]);
        int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) reader.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        // "#FF8000" gives 15 * 16 + 15 = 255, then 8 * 16 + 0 = 128, then 0.
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return bytes;
}

// [r, g, b] or [r, g, b, a]; alpha defaults to `opaque`.
template <class C>
std::array<C, 4> Channels(const ValueReader& reader, C opaque, auto readOne) {
    if (!reader.json().is_array() || (reader.size() != 3 && reader.size() != 4))
        reader.Fail("expected a colour [r, g, b, a] or \"#RRGGBBAA\"");
    std::array<C, 4> values{0, 0, 0, opaque};
    // Each item is read through Element, so a bad channel is reported with its own index.
    for (size_t i = 0; i < reader.size(); ++i) values[i] = readOne(reader.Element(i));
    return values;
}

// The constant exists for its initialiser, which registers the built-in types while this unit's
// statics are set up.
const bool kBuiltIns = [] {
    ValueConverters::Register<bool>([](const ValueReader& reader) { return reader.Bool(); });
    RegisterInteger<int8_t>();
    RegisterInteger<uint8_t>();
    RegisterInteger<int16_t>();
    RegisterInteger<uint16_t>();
    RegisterInteger<int32_t>();
    RegisterInteger<uint32_t>();
    RegisterInteger<int64_t>();
    RegisterInteger<uint64_t>();
    ValueConverters::Register<float>([](const ValueReader& reader) { return reader.Float(); });
    ValueConverters::Register<double>([](const ValueReader& reader) { return reader.Number(); });
    ValueConverters::Register<std::string>([](const ValueReader& reader) { return reader.String(); });
    ValueConverters::Register<std::optional<std::string>>([](const ValueReader& reader) {
        // Null means no string here, whereas a plain std::string field rejects null through
        // String().
        return reader.json().is_null() ? std::optional<std::string>() : std::optional<std::string>(reader.String());
    });
    ValueConverters::Register<Decimal>([](const ValueReader& reader) {
        // Goes through the number's text rather than a double, so a long integer keeps its digits.
        // A JSON number with a fraction, such as 12.5, is refused below and has to be written as a
        // string.
        if (reader.json().is_number_integer()) return Decimal::Parse(reader.json().dump());
        Decimal value;
        if (!reader.json().is_string() || !Decimal::TryParse(reader.String(), value))
            reader.Fail("expected a decimal number as a string (\"12.50\") or an integer");
        return value;
    });
    ValueConverters::Register<Vector2>([](const ValueReader& reader) {
        auto v = Floats<2>(reader);
        return Vector2(v[0], v[1]);
    });
    ValueConverters::Register<Vector3>([](const ValueReader& reader) {
        auto v = Floats<3>(reader);
        return Vector3(v[0], v[1], v[2]);
    });
    ValueConverters::Register<Vector4>([](const ValueReader& reader) {
        auto v = Floats<4>(reader);
        return Vector4(v[0], v[1], v[2], v[3]);
    });
    ValueConverters::Register<Color>([](const ValueReader& reader) {
        if (reader.json().is_string()) {
            auto b = HexColor(reader);
            return Color(b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f);
        }
        // The array form is not held to 0 to 1, so brighter values pass; the hex form ends within
        // that range by the division.
        auto c = Channels<float>(reader, 1.0f, [](const ValueReader& item) { return item.Float(); });
        return Color(c[0], c[1], c[2], c[3]);
    });
    ValueConverters::Register<Color32>([](const ValueReader& reader) {
        auto c =
            reader.json().is_string() ? HexColor(reader) : Channels<uint8_t>(reader, 255, [](const ValueReader& item) {
                return static_cast<uint8_t>(item.Integer(0, 255));
            });
        return Color32(c[0], c[1], c[2], c[3]);
    });
    return true;
}();

int64_t ReadEnum(const ValueReader& reader, const EnumInfo& info) {
    if (reader.json().is_string()) {
        // A name is tried first, and an unknown one fails with the list of known names.
        if (auto value = info.Value(reader.String())) return *value;
        std::string known;
        for (const auto& [value, name] : info.Values()) known += (known.empty() ? "" : ", ") + name;
        reader.Fail(Quoted(reader.String()) + " is not a value of " + info.FullName() + " (" + known + ")");
    }
    // Tested before Integer is called, because Integer would also accept a whole number written as
    // "3.0".
    if (!reader.json().is_number_integer()) reader.Fail("expected a name of " + info.FullName() + " or an integer");
    int64_t value = reader.Integer(INT64_MIN, INT64_MAX);
    // The bounds given to Integer exclude nothing that fits int64_t; the enum's own range is
    // applied here.
    if (!info.InRange(value)) reader.Fail("the number is out of the range of " + info.FullName());
    return value;
}

// The loaded bundles of that name: bundles from different folders may share a name (a game's
// bundle and its icon's), so an asset is looked for in each of them.
std::vector<std::shared_ptr<AssetBundle>> BundlesNamed(std::string_view name) {
    std::vector<std::shared_ptr<AssetBundle>> named;
    for (auto& bundle : AssetBundle::GetAllLoadedAssetBundles())
        if (bundle->name() == name) named.push_back(bundle);
    return named;
}

// Built-in resources loaded as assets, kept for the run as the resources themselves are. A
// template object is forgotten once the engine has destroyed it (an engine reset).
struct ResourceAsset {
    std::shared_ptr<void> asset;
    // Set for GameObject assets only; ReadAsset tests it to see whether the cached template still
    // exists.
    Ref<GameObject> object;
};
// The key holds the type as well as the path, so one file read as two asset types has two entries.
std::map<std::pair<std::string, std::type_index>, ResourceAsset>& ResourceAssets() {
    static auto* assets = new std::map<std::pair<std::string, std::type_index>, ResourceAsset>();
    return *assets;
}

}  // namespace

// Registering a type again replaces its earlier converter.
void ValueConverters::Add(std::type_index type, Converter converter) { Table()[type] = std::move(converter); }

const ValueConverters::Converter* ValueConverters::Find(std::type_index type) {
    auto& table = Table();
    auto it = table.find(type);
    // Pointers to elements of an unordered_map survive later insertions, so the result stays
    // usable while more types are registered. Null means no converter.
    return it == table.end() ? nullptr : &it->second;
}

void ValueReader::Fail(std::string_view reason) const {
    // The message reads "file: place: reason", and the place is left out for the top value. This
    // always throws, which lets callers such as Integer end with it and return nothing.
    std::string message = scope_->fileName() + ": ";
    if (!place_.empty()) message += place_ + ": ";
    message += reason;
    throw SceneFileError(message);
}

void ValueReader::ExpectObject() const {
    if (!value_->is_object()) Fail("expected an object");
}

void ValueReader::ExpectArray() const {
    if (!value_->is_array()) Fail("expected an array");
}

void ValueReader::AllowKeys(std::initializer_list<std::string_view> known) const {
    ExpectObject();
    for (const auto& [key, value] : value_->items()) {
        bool found = false;
        for (std::string_view name : known) found |= name == key;
        // Fails through a reader for the unknown member, so the message points at that key and not
        // at the object around it.
        if (!found) Child(value, place_.empty() ? key : place_ + "." + key).Fail("unknown key");
    }
}

// Answers false for a value that is not an object, so it can be asked without a check first.
bool ValueReader::Has(std::string_view key) const { return value_->is_object() && value_->find(key) != value_->end(); }

ValueReader ValueReader::Member(std::string_view key) const {
    ExpectObject();
    auto it = value_->find(key);
    // The parent's place is reported, as there is no child to name. For a member that exists the
    // path grows with a dot: "hero" and "speed" give "hero.speed".
    if (it == value_->end()) Fail("missing " + Quoted(key));
    return Child(*it, place_.empty() ? std::string(key) : place_ + "." + std::string(key));
}

ValueReader ValueReader::Element(size_t index) const {
    // The index must be below size(): at() throws the JSON library's exception otherwise. Index 2
    // of "items" gets the place "items[2]".
    return Child(value_->at(index), place_ + "[" + std::to_string(index) + "]");
}

bool ValueReader::Bool() const {
    if (!value_->is_boolean()) Fail("expected true or false");
    return value_->get<bool>();
}

int64_t ValueReader::Integer(int64_t min, int64_t max) const {
    auto outOfRange = [&] { Fail("expected an integer from " + std::to_string(min) + " to " + std::to_string(max)); };
    // The JSON library counts unsigned numbers as integers too, so this test must come before
    // is_number_integer.
    if (value_->is_number_unsigned()) {
        uint64_t value = value_->get<uint64_t>();
        // The comparison with INT64_MAX comes first because a larger value would turn negative in
        // the cast: 2^63 would become INT64_MIN and slip under `max`.
        if (value > static_cast<uint64_t>(INT64_MAX) || static_cast<int64_t>(value) > max) outOfRange();
        if (static_cast<int64_t>(value) < min) outOfRange();
        return static_cast<int64_t>(value);
    }
    if (value_->is_number_integer()) {
        int64_t value = value_->get<int64_t>();
        if (value < min || value > max) outOfRange();
        return value;
    }
    // 3.0 gives 3, while 3.5 fails the trunc test. INT64_MAX rounds up to 2^63 as a double, so the
    // bounds alone would let 2^63 through to a cast that cannot hold it; the 9.2e18 limit stops
    // that.
    if (value_->is_number_float()) {
        double value = value_->get<double>();
        // Whole numbers written with a fraction ("3.0") are accepted; the bounds are exact doubles
        // for the int32 range and below, and rounded outwards beyond it.
        if (std::trunc(value) != value || !(value >= static_cast<double>(min) && value <= static_cast<double>(max)) ||
            std::fabs(value) >= 9.2e18)
            outOfRange();
        return static_cast<int64_t>(value);
    }
    Fail("expected an integer");
}

uint64_t ValueReader::Unsigned() const {
    if (value_->is_number_unsigned()) return value_->get<uint64_t>();
    // The parser stores integers without a minus sign as unsigned, so one from a file that arrives
    // here is negative.
    if (value_->is_number_integer()) Fail("expected an integer from 0 to " + std::to_string(UINT64_MAX));
    // What is left is a whole number written with a fraction, accepted up to the limits of
    // Integer, or a value that Integer rejects.
    return static_cast<uint64_t>(Integer(0, INT64_MAX));
}

double ValueReader::Number() const {
    if (!value_->is_number()) Fail("expected a number");
    // Integers are accepted as well; beyond 2^53 they may be rounded to the nearest double.
    return value_->get<double>();
}

float ValueReader::Float() const {
    double value = Number();
    // Checked as a double, since converting a value outside float's range is undefined.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail("the number is too large for a float");
    return static_cast<float>(value);
}

const std::string& ValueReader::String() const {
    if (!value_->is_string()) Fail("expected a string");
    // The reference points into the JSON document and is good only while that value exists.
    return value_->get_ref<const std::string&>();
}

FieldValue ValueReader::Read(std::type_index type) const {
    // A registered converter comes first, so registering one for an enum or a handle type
    // overrides the handling below.
    if (const ValueConverters::Converter* converter = ValueConverters::Find(type)) {
        // A converter's own SceneFileError already says where; any other failure is placed here.
        std::optional<FieldValue> read;
        if (const std::optional<std::string> failure =
                ContainAllBut<SceneFileError>([&] { read = (*converter)(*this); }))
            Fail(*failure);
        // No failure means the converter ran to its end and filled `read`, so the optional holds a
        // value here.
        return std::move(*read);
    }
    if (const EnumInfo* info = TypeRegistry::EnumOf(type); info && info->CanBox())
        return info->Box(ReadEnum(*this, *info));
    if (const EnumInfo* info = TypeRegistry::EnumOfList(type); info && info->CanBox()) {
        ExpectArray();
        std::vector<int64_t> values;
        // Elements are read one by one, so a bad name is reported with its index.
        for (size_t i = 0; i < size(); ++i) values.push_back(ReadEnum(Element(i), *info));
        return info->BoxList(values);
    }
    if (const AssetLoaders::Handles* handles = AssetLoaders::HandlesFor(type)) {
        // One Handles entry serves both the single handle and the list of them; a type that is not
        // the single one is read as the list.
        if (handles->single == type) return handles->box(ReadAsset(handles->asset));
        ExpectArray();
        std::vector<std::shared_ptr<void>> assets;
        for (size_t i = 0; i < size(); ++i) assets.push_back(Element(i).ReadAsset(handles->asset));
        return handles->boxList(assets);
    }
    Fail("values of type " + DescribeType(type) + " cannot be read from a file (no converter is registered)");
}

void FieldRead::Apply(void* object, const BuiltObjects* objects) const {
    if (isRef) {
        std::vector<Object*> targets;
        targets.reserve(refs.size());
        // Without built objects, references become null pointers. The targets keep the order of
        // `refs`, and a single reference arrives as a list of one.
        for (FileRef ref : refs) targets.push_back(objects ? objects->Resolve(ref) : nullptr);
        field->refAssign(object, targets);
    } else {
        // With no objects the value must already be complete; ReadRecord makes sure of that by
        // passing null only for fields that are not late.
        field->Set(object, objects ? value.Finish(*objects) : value.ready());
    }
}

std::vector<FieldRead> ReadFields(const ValueReader& reader, const TypeInfo& type) {
    reader.ExpectObject();
    std::vector<FieldRead> fields;
    fields.reserve(reader.size());
    for (const auto& item : reader.json().items()) {
        ValueReader value = reader.Member(item.key());
        const FieldInfo* field = type.FindField(item.key());
        // Fails on the member's reader, so the message carries the path of the misspelt key.
        if (!field) value.Fail(type.FullName() + " has no field " + Quoted(item.key()));
        FieldRead read;
        read.field = field;
        // A converter registered for the field's own type wins over treating the field as an
        // object reference.
        if (field->refAssign && !ValueConverters::Find(field->type)) {
            read.isRef = true;
            if (field->refList) {
                value.ExpectArray();
                for (size_t i = 0; i < value.size(); ++i)
                    read.refs.push_back(value.Element(i).ReadRef(*field->refTarget));
            } else {
                read.refs.push_back(value.ReadRef(*field->refTarget));
            }
        } else {
            read.value = value.Read(field->type);
        }
        fields.push_back(std::move(read));
    }
    // Declaration order (FindField points into AllFields), as setters may depend on earlier fields.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const FieldRead& a, const FieldRead& b) { return a.field < b.field; });
    return fields;
}

FieldValue ValueConverters::ReadRecord(const ValueReader& reader, const TypeInfo& type,
                                       const std::function<std::shared_ptr<void>()>& make,
                                       std::function<std::shared_ptr<void>(const void*)> copy,
                                       std::function<Any(const void*)> box) {
    std::vector<FieldRead> fields = ReadFields(reader, type);
    // Fields that are ready go straight into this one object; it is boxed at once or becomes the
    // pattern for the late case.
    std::shared_ptr<void> prototype = make();
    bool late = false;
    for (const FieldRead& field : fields) {
        if (field.IsLate())
            late = true;
        else
            field.Apply(prototype.get(), nullptr);
    }
    // When nothing is late the record is finished here, and `copy` is not used.
    if (!late) return FieldValue(box(prototype.get()));
    // The prototype already holds the ready fields, so only the late ones are carried on. They are
    // thus set after all ready ones, in declaration order among themselves.
    std::erase_if(fields, [](const FieldRead& field) { return !field.IsLate(); });
    return FieldValue::Late([prototype, fields = std::move(fields), copy = std::move(copy),
                             box = std::move(box)](const BuiltObjects& objects) {
        // Works on a copy so that the late fields are not written into the prototype, which the
        // closure shares between calls.
        std::shared_ptr<void> value = copy(prototype.get());
        for (const FieldRead& field : fields) field.Apply(value.get(), &objects);
        return box(value.get());
    });
}

FileRef ValueReader::ReadRef(std::type_index target) const {
    // Null is a valid reference to nothing and gives a default FileRef.
    if (value_->is_null()) return FileRef{};
    if (!value_->is_object() || (!Has("ref") && !Has("asset") && !Has("resource")))
        Fail("expected {\"ref\": \"Path/From/Top\"} (with \"component\" for a component), or null");
    AllowKeys({"ref", "component", "asset", "resource"});
    std::string component = Has("component") ? Member("component").String() : std::string();
    if (Has("ref")) {
        if (Has("asset") || Has("resource")) Fail("give either \"ref\" or an asset, not both");
        // Only recorded here, with the place for later messages, because the target may not be
        // built yet; Apply resolves it.
        return scope_->AddRef(Member("ref").String(), std::move(component), target, place_);
    }
    // A prefab asset: its template's root, its transform or a component on it.
    nlohmann::json assetOnly = *value_;
    // ReadAsset allows no key but "asset" and "resource", so "component" is removed from a copy
    // first.
    assetOnly.erase("component");
    std::shared_ptr<void> asset = Child(assetOnly, place_).ReadAsset(typeid(GameObject));
    // Not null: the value is an object here, and for an object ReadAsset either returns an asset
    // or throws.
    auto* root = static_cast<GameObject*>(asset.get());
    Object* found = nullptr;
    // A target of plain Object means the root itself unless a component is named; then the search
    // below applies.
    if (target == typeid(GameObject) || (target == typeid(Object) && component.empty())) {
        if (!component.empty()) Fail("a GameObject reference takes no \"component\"");
        found = root;
    } else {
        // Without "component" the field's own class is searched for. A named class must derive
        // from it, or the pointer would not fit the field.
        const TypeInfo* wanted = component.empty() ? TypeRegistry::Of(target) : TypeRegistry::Find(component);
        const TypeInfo* targetInfo = TypeRegistry::Of(target);
        if (!wanted || !targetInfo) Fail("the referenced class is not registered");
        if (!wanted->IsA(*targetInfo)) Fail(Quoted(wanted->FullName()) + " is not a " + targetInfo->FullName());
        // The first component that is the wanted class or derives from it wins. Components of
        // unregistered classes are passed over.
        for (size_t i = 0; i < root->componentCount() && !found; ++i) {
            const Component& component = *root->GetComponentAt(i);
            const TypeInfo* type = TypeRegistry::Of(typeid(component));
            if (type && type->IsA(*wanted)) found = root->GetComponentAt(i);
        }
        if (!found) Fail("the prefab's root has no " + wanted->FullName());
    }
    // `found` points into the asset, so the asset's shared pointer is handed over along with it.
    return scope_->AddExternal(found, std::move(asset));
}

std::shared_ptr<void> ValueReader::ReadAsset(std::type_index assetType) const {
    if (value_->is_null()) return nullptr;
    // The two answers are equal when both keys are present or both are absent, so exactly one is
    // required.
    if (!value_->is_object() || (Has("asset") == Has("resource")))
        Fail("expected {\"asset\": \"bundle:name\"} or {\"resource\": \"path\"}, or null");
    AllowKeys({"asset", "resource"});
    const std::string typeName = AssetLoaders::TypeNameOf(assetType).value_or(DescribeType(assetType));
    if (Has("asset")) {
        ValueReader name = Member("asset");
        const std::string& text = name.String();
        // Splits at the first colon: "ui:icons/a" is "icons/a" in bundle "ui", while "icons/a"
        // alone looks in the home bundle. ":a" leaves the bundle name empty and fails below.
        size_t colon = text.find(':');
        std::string bundleName = colon == std::string::npos ? scope_->homeBundle() : text.substr(0, colon);
        std::string assetName = colon == std::string::npos ? text : text.substr(colon + 1);
        if (bundleName.empty()) name.Fail("name the bundle: \"bundle:" + assetName + "\"");
        const std::vector<std::shared_ptr<AssetBundle>> bundles = BundlesNamed(bundleName);
        if (bundles.empty()) name.Fail("no loaded bundle is named " + Quoted(bundleName));
        std::shared_ptr<void> asset;
        // Bundles sharing the name are tried in turn until one yields the asset; it is an error
        // only when none does.
        for (size_t i = 0; i < bundles.size() && !asset; ++i) asset = bundles[i]->LoadAsset(assetName, assetType);
        if (!asset)
            name.Fail("bundle " + Quoted(bundleName) + " has no " + typeName + " asset " + Quoted(assetName) +
                      " that loads");
        return asset;
    }
    ValueReader path = Member("resource");
    const std::string& text = path.String();
    // Keyed by the resources folder too: it can be moved (tests do).
    auto key = std::make_pair((Resources::Root() / text).string(), assetType);
    if (auto it = ResourceAssets().find(key); it != ResourceAssets().end()) {
        // Other types are reused as they are. A GameObject is reused only while its template still
        // exists; otherwise the entry is dropped and the resource is loaded again.
        if (assetType != typeid(GameObject) || it->second.object) return it->second.asset;
        ResourceAssets().erase(it);
    }
    const AssetLoaders::Loader* loader = AssetLoaders::Find(typeName);
    if (!loader) path.Fail("no loader is registered for " + typeName);
    std::optional<std::string> bytes = Resources::LoadText(text);
    if (!bytes) path.Fail("no built-in resource " + Quoted(text));
    AssetSource source{std::string(), text, typeName, text, std::vector<uint8_t>(bytes->begin(), bytes->end())};
    std::shared_ptr<void> asset;
    // An exception from the loader comes back as text, so the failure is reported at the place of
    // the resource path. A loader that returns null without throwing is caught next.
    if (std::optional<std::string> failure = Contain([&] { asset = (*loader)(source); }))
        path.Fail("resource " + Quoted(text) + " cannot be loaded: " + *failure);
    if (!asset) path.Fail("resource " + Quoted(text) + " cannot be loaded as " + typeName);
    // Stored only after a successful load, so a failed one is not remembered and the next read
    // tries again.
    ResourceAsset& kept = ResourceAssets()[key];
    kept.asset = asset;
    if (assetType == typeid(GameObject)) kept.object = static_cast<GameObject*>(asset.get());
    return asset;
}

}  // namespace engine
