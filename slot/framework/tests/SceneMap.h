/*
 * Builds the XML text of an injection map in memory, so a test can put it into a bundle as an
 * asset. The caller's bindings follow the three fixed ones, and the log level is written in as a
 * number.
 */
#pragma once

#include <string>

namespace slottest {

// The binding map of a test game scene; `extra` adds <BindMap> entries.
inline std::string SceneMap(const std::string& extra = {}, int logLevel = 1) {
    // `extra` goes in unescaped, so an unclosed tag in it spoils the whole document.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<InjectMap>
  <BindMaps>
    <BindMap><bind>ZentIoC.IParsable</bind><to>XMLParser</to></BindMap>
    <BindMap><bind>ZentIoC.ILogger</bind><to>ConsoleLogger</to></BindMap>
    <BindMap><bind>IListener</bind><to>Listener</to></BindMap>
)" + extra +
           R"(  </BindMaps>
  <PrimitiveMaps>
    <PrimitiveMap><fieldPath>LoggerFilters.level</fieldPath><fieldValue>)" +
           std::to_string(logLevel) + R"(</fieldValue></PrimitiveMap>
    <PrimitiveMap><fieldPath>LoggerFilters.logPattern</fieldPath><fieldValue>[%class] %msg</fieldValue></PrimitiveMap>
  </PrimitiveMaps>
  <PrimitiveArrayMaps>
    <PrimitiveArrayMap><fieldPath>LoggerFilters.classFilters</fieldPath><fieldValue/></PrimitiveArrayMap>
  </PrimitiveArrayMaps>
</InjectMap>)";
}

}  // namespace slottest
