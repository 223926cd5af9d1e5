#pragma once
// Reads a JSON Lines file of entries: one JSON object a line, its keys the
// import's field names (import/column_map.h), its values texts, numbers,
// true, false or null. The header of the table is every key met, in the
// order first met; a row lacks what its object does not name.
#include <string_view>

#include "import/source_table.h"

CSourceTable ReadJsonLines(std::string_view bytes);
