#pragma once

// Conversions between source records; it has no operations yet.
class SourceDataConvert {};
