#pragma once
// Reads a CSV export of an online form: a header row, then one entry a
// row; fields separated by commas or semicolons (whichever the header row
// uses outside quotes); fields in double quotes may hold separators, line
// breaks and doubled quotes.
#include <string_view>

#include "import/source_table.h"

CSourceTable ReadCsv(std::string_view bytes);
