#pragma once
// printf-style text building. The format must be a literal (the compiler
// checks it); text from a clerk, a file or a server is only ever an argument.
#include <cstdarg>
#include <string>

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, std::va_list args) __attribute__((format(printf, 1, 0)));
