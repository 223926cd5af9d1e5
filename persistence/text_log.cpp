#include "persistence/text_log.h"

#include <cstdarg>
#include <cstdio>

#include "platform/format.h"

namespace {
std::string g_logName = kDefaultLogName;
}  // namespace

void LogStart(const std::string& fileName) {
    g_logName = fileName;
    if (std::FILE* file = std::fopen(g_logName.c_str(), "wb")) std::fclose(file);
}

void LogText(const std::string& text) {
    std::FILE* file = std::fopen(g_logName.c_str(), "ab");
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

void Log(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    LogText(text);
}

void LogResetName() { g_logName = kDefaultLogName; }

const std::string& LogFileName() { return g_logName; }
