#pragma once
// Name order of people's names. Names are kept last name first ("Smith,
// John"); several owners are separated by "/", each part in its own order.
#include <string>
#include <string_view>

// John Smith -> Smith, John; John Smith Jr. -> Smith Jr., John;
// Ann Lee/Bob Lee -> Lee, Ann/Lee, Bob. A part of one word stays as it is.
std::string ToLastFirst(std::string_view name);

// A name as typed, kept last name first: a part that holds a comma is in
// that order already and stays as typed (smith, john is not turned into
// john, smith,); the others go through ToLastFirst. Blanks around "/" go.
std::string NameToStore(std::string_view typed);

// Smith, John -> John Smith; Smith, Jr., John -> John Smith, Jr.
// A part without a comma stays as it is.
std::string ToFirstLast(std::string_view name);
