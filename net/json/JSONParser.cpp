/*
 * Reads strict JSON text into a new object of a registered class and writes such objects back as
 * compact JSON. Both directions pass through nlohmann's ordered document and the Json tree that
 * JsonMapper works on.
 */
#include "net/json/JSONParser.h"

#include "net/json/JsonMapper.h"

#include <nlohmann/json.hpp>

ZentIoC::TypedInstance JSONParser::Parse(const engine::TypeInfo& type, std::string_view rawData) {
    // With exceptions turned off, malformed text comes back as a discarded document, which the
    // next line tests.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(rawData, nullptr, false);
    if (document.is_discarded() || document.is_null() || !type.CanCreate()) return {};
    // The registry decides the members; the object made is the class asked for, nothing else.
    std::shared_ptr<void> object = type.Create();
    JsonMapper::FillRecord(engine::TypedObject{object.get(), &type}, Json::Parse(document.dump()));
    return {object, &type};
}

std::string JSONParser::ToRawString(engine::TypedObject data) {
    const Json node = JsonMapper::RecordToJson(data);
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(
        node.ToString(Json::FormatType::Tight | Json::FormatType::Escape), nullptr, false);
    return document.is_discarded() ? std::string("null") : document.dump();
}

ENGINE_TYPE(JSONParser, "JSONParser") { type.Implements<ZentIoC::IParsable>(); }
