#pragma once
// Capitalisation of names and addresses as the clerk types them.
#include <span>
#include <string>
#include <string_view>

#include "model/name_tables.h"

// Gives every word a capital first letter. Text typed all in capitals is
// lowered first; mixed case is kept as typed (McDonald). A word typed with a
// leading backquote keeps its first letter (`van Dyke -> van Dyke), the word
// "of" stays as it is, and a word ends after an apostrophe unless "s " follows
// (o'neil -> O'Neil, cat's eye -> Cat's Eye).
// titles: the title table tried at the start of the text; empty for none.
// words: words that get the table's spelling when they end a "/" part
// ("iii" -> "III"); empty for none.
// Sire and dam names use TitleTable() and SireDamWords(); people's names the
// SuffixWords() alone; streets and cities neither.
std::string Capitalize(std::string_view text, std::span<const CTitleForm> titles = {},
                       std::span<const char* const> words = {});
