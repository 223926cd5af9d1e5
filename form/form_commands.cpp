/*
 * Splits a command's menu text at its tab: PlainMenuText keeps the label before it without the
 * marks, and CommandKeys lists the accelerator after it, followed by those of the comma list.
 */
#include "form/form_commands.h"

std::string PlainMenuText(const std::string& text) {
    std::string plain;
    for (char c : text.substr(0, text.find('\t')))
        if (c != '&') plain += c;
    return plain;
}

std::vector<std::string> CommandKeys(const char* text, const char* otherKeys) {
    std::vector<std::string> keys;
    const std::string full = text;
    const size_t tab = full.find('\t');
    if (tab != std::string::npos) keys.push_back(full.substr(tab + 1));
    std::string rest = otherKeys ? otherKeys : "";
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        keys.push_back(rest.substr(0, comma));
        // Without a further comma the last key has been taken and the loop ends.
        rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    }
    return keys;
}
