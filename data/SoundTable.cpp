/*
 * Registers the sound table and its row under the class names by which TableManager finds the
 * types it creates, and maps the row's JSON fields.
 */
#include "data/SoundTable.h"

#include "engine/reflect/TypeBuilder.h"
#include "net/json/JsonMapper.h"

using namespace Common::Settings::TablesV3;

ENGINE_TYPE(SoundTable, "Common.Settings.TablesV3.SoundTable") { type.Implements<ITable>(); }
ENGINE_TYPE(SoundTable::Row, "Common.Settings.TablesV3.SoundTable+Row") {
    type.Base<TableRowBase>();
    JsonMapper::Field(type, "Path", &SoundTable::Row::Path);
    JsonMapper::Field(type, "Type", &SoundTable::Row::Type);
    JsonMapper::Field(type, "Version", &SoundTable::Row::Version);
}
