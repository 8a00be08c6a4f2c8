/*
 * Turns XML text into an InjectMap in two stages: it first checks that the text is a single
 * InjectMap element, then copies the three lists in document order, duplicates included. Parse is
 * the entry by class and hands over to ParseMap. A breach throws before the map is returned, so a
 * caller does not receive a half-read one.
 */
#include "core/XMLParser.h"

#include "engine/reflect/TypeBuilder.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string_view>

ENGINE_TYPE(XMLParser, "XMLParser") {
    type.Implements<ZentIoC::IParsable>()
        .Field("logger", &XMLParser::logger, {{"inject-as-value"}})
        .Field("first", &XMLParser::first);
}

namespace {

// A missing child and an empty one both give the empty string.
std::string Text(const pugi::xml_node& parent, const char* name) {
    pugi::xml_node child = parent.child(name);
    return child ? std::string(child.text().get()) : std::string();
}

// The list element must exist but may be empty, which yields no entries.
pugi::xml_node RequiredList(const pugi::xml_node& root, const char* name) {
    pugi::xml_node list = root.child(name);
    if (!list) throw std::runtime_error(std::string("XMLParser: the element ") + name + " is missing from InjectMap");
    return list;
}

}  // namespace

ZentIoC::TypedInstance XMLParser::Parse(const engine::TypeInfo& type, std::string_view rawData) {
    // Compares addresses, as the registry's entry stands for the class. The result is an untyped
    // pointer labelled with this type, so letting another class through would mislabel it.
    if (&type != engine::TypeRegistry::Of<InjectMap>())
        throw std::invalid_argument("XMLParser: only InjectMap can be read, not " + type.FullName());
    return {ParseMap(rawData), &type};
}

std::string XMLParser::ToRawString(engine::TypedObject) { return {}; }

std::shared_ptr<InjectMap> XMLParser::ParseMap(std::string_view rawData) {
    // Done at the first parse because the logger is injected after construction.
    if (first) {
        if (logger) logger->SetContext("XMLParser");
        first = false;
    }
    pugi::xml_document document;
    // The whitespace option keeps blank text that is an element's sole content, so a value of one
    // space is read as a space and not as empty.
    pugi::xml_parse_result result = document.load_buffer(
        rawData.data(), rawData.size(), pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment,
        pugi::encoding_utf8);
    if (!result)
        throw std::runtime_error(std::string("XMLParser: ") + result.description() + " at offset " +
                                 std::to_string(result.offset));
    pugi::xml_node root = document.document_element();
    // pugixml reads a document with several top-level elements, and (read as a fragment, which
    // keeps it) text beside its element; a map is one element with only markup around it.
    for (pugi::xml_node extra = root.next_sibling(); extra; extra = extra.next_sibling())
        if (extra.type() == pugi::node_element)
            throw std::runtime_error("XMLParser: there are multiple root elements at offset " +
                                     std::to_string(extra.offset_debug()));
    for (pugi::xml_node extra : document.children()) {
        // This pass covers text on both sides of the root; CDATA counts as text, while comments
        // and declarations pass.
        const bool text = extra.type() == pugi::node_pcdata || extra.type() == pugi::node_cdata;
        if (text && std::string_view(extra.value()).find_first_not_of(" \t\r\n") != std::string_view::npos)
            throw std::runtime_error("XMLParser: there is text outside the root element at offset " +
                                     std::to_string(extra.offset_debug()));
    }
    // Empty input ends here as well: a fragment may lack an element, and the null root then has an
    // empty name.
    if (std::string_view(root.name()) != "InjectMap")
        throw std::runtime_error(std::string("XMLParser: the root element is ") + root.name() + ", not InjectMap");

    auto map = std::make_shared<InjectMap>();
    // The braces fill the members by position, so the order must match the struct.
    for (pugi::xml_node node : RequiredList(root, "BindMaps").children("BindMap"))
        map->bind.push_back({Text(node, "bind"), Text(node, "to"), Text(node, "scope"), Text(node, "note")});
    for (pugi::xml_node node : RequiredList(root, "PrimitiveMaps").children("PrimitiveMap"))
        map->primitive.push_back({Text(node, "fieldPath"), Text(node, "fieldValue"), Text(node, "note")});
    for (pugi::xml_node node : RequiredList(root, "PrimitiveArrayMaps").children("PrimitiveArrayMap")) {
        ZentIoC::PrimitiveArrayMap entry{Text(node, "fieldPath"), std::nullopt, Text(node, "note")};
        // Keeps an absent list apart from an empty one: no fieldValue element leaves nullopt,
        // while an empty fieldValue element gives a list of size 0.
        if (pugi::xml_node values = node.child("fieldValue")) {
            entry.fieldValue.emplace();
            for (pugi::xml_node value : values.children("value")) entry.fieldValue->push_back(value.text().get());
        }
        map->primitiveArray.push_back(std::move(entry));
    }
    return map;
}
