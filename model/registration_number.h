#pragma once
// The text form of a registration number: prefix (four digits and letter),
// "-", serial (six digits). The letter comes from the prefix, or from the
// entry's color class code when the prefix is 0.
#include <cstdint>
#include <string>

std::string RegistrationNumberText(std::uint16_t prefix, std::int32_t serial, std::uint16_t classCode);
