/*
 * Formats into a small stack buffer first and allocates only when the measured length does not
 * fit.
 */
#include "platform/format.h"

#include <cstdio>

std::string FormatV(const char* format, std::va_list args) {
    std::va_list copy;
    // vsnprintf uses up its list, so measuring takes the copy and args stays fresh for the second
    // pass.
    va_copy(copy, args);
    char small[256];
    int length = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length < 0) return std::string();
    if (static_cast<size_t>(length) < sizeof small) return std::string(small, static_cast<size_t>(length));
    std::string result(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(result.data(), result.size(), format, args);
    result.resize(static_cast<size_t>(length));
    return result;
}

std::string Format(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string result = FormatV(format, args);
    va_end(args);
    return result;
}
