/*
 * Turns the text of a keystroke script into a list of steps, each stamped with the line and column
 * where it begins. ParseFormScript walks the text once and makes a typed character or a braced
 * command of what it meets; the inside of a brace pair goes to ParseCommand, which tries the
 * command words in a fixed order and leaves what none of them claims to the key names. Reading
 * stops at the first error, and the steps read before it stay in the caller's list.
 */
#include "headless/form_script.h"

#include <string_view>

#include <cstdlib>

#include "platform/format.h"

namespace {
// A whole number of at most six digits.
bool ReadNumber(const std::string& text, int& value) {
    // The bound of six digits keeps the value at 999999 or less, so atoi cannot overflow. Signs
    // and blanks are refused too, and value is untouched on failure.
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::atoi(text.c_str());
    return true;
}

}  // namespace

namespace {
bool ParseCommand(const std::string& body, CScriptStep& step) {
    // Without a blank, find gives npos and the whole body is the name; "pick 2 Exhib." splits into
    // "pick" and "2 Exhib.".
    const std::string name = body.substr(0, body.find(' '));
    const std::string rest = body.size() > name.size() ? body.substr(name.size() + 1) : std::string();
    struct CAnswerName {
        const char* name;
        EAnswer answer;
    };
    constexpr CAnswerName kAnswers[] = {
        {"yes", EAnswer::Yes}, {"no", EAnswer::No}, {"ok", EAnswer::Ok}, {"cancel", EAnswer::Cancel}};
    for (const CAnswerName& answer : kAnswers) {
        // The whole body is compared, so "yes x" is no answer and falls through to the key names.
        if (body == answer.name) {
            step.kind = CScriptStep::EKind::Answer;
            step.answer = answer.answer;
            return true;
        }
    }
    if (name == "menu" && !rest.empty()) {
        step.kind = CScriptStep::EKind::Menu;
        step.path = rest;
        return true;
    }
    if (name == "file" && !rest.empty()) {
        // The path as the clerk would type it into the file choice; a
        // relative one is taken in the work folder.
        step.kind = CScriptStep::EKind::File;
        step.path = rest;
        return true;
    }
    // An empty text is a valid answer here, while menu, file and page need something after the
    // word.
    if (name == "text" && body.size() >= 4) {
        step.kind = CScriptStep::EKind::Dialog;
        step.dialog.kind = CDialogAnswer::EKind::Text;
        step.dialog.text = rest;
        return true;
    }
    if (name == "pick") {
        // "{pick 2 Exhib.}" chooses row 2 and presses the button instead of OK.
        const size_t space = rest.find(' ');
        step.kind = CScriptStep::EKind::Dialog;
        step.dialog.kind = space == std::string::npos ? CDialogAnswer::EKind::Pick : CDialogAnswer::EKind::Button;
        if (space != std::string::npos) step.dialog.text = rest.substr(space + 1);
        // "2 Exhib." gives row 2 and button "Exhib."; "0" fails because rows count from 1, and "2
        // " fails because a blank promises a button.
        return ReadNumber(rest.substr(0, space), step.dialog.row) && step.dialog.row >= 1 &&
               (space == std::string::npos || !step.dialog.text.empty());
    }
    if (name == "into") {
        // "{into Club Name: Buckeye Cat Club}": the box's label, a colon, the text.
        const size_t colon = rest.find(':');
        // The first colon ends the label, so the text may hold more of them: "Time: 9:30" puts
        // "9:30" into "Time".
        if (colon == std::string::npos || colon == 0) return false;
        step.kind = CScriptStep::EKind::Dialog;
        std::string text = rest.substr(colon + 1);
        // Just one blank is dropped; a second one belongs to the text.
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        step.dialog = CDialogAnswer::TextInto(rest.substr(0, colon), text);
        return true;
    }
    if (name == "page" && !rest.empty()) {
        step.kind = CScriptStep::EKind::Dialog;
        step.dialog = CDialogAnswer::Page(rest);
        return true;
    }
    // This has to stand before the general button case, which would take OK and Cancel as
    // captions.
    if (name == "button" && (rest == "OK" || rest == "Cancel")) {
        // Every dialog has its OK and Cancel, whatever its own captions.
        step.kind = CScriptStep::EKind::Dialog;
        step.dialog = rest == "OK" ? CDialogAnswer::Ok() : CDialogAnswer::Cancel();
        return true;
    }
    if (name == "button" && !rest.empty()) {
        step.kind = CScriptStep::EKind::Dialog;
        step.dialog.kind = CDialogAnswer::EKind::Button;
        step.dialog.text = rest;
        return true;
    }
    if (name == "click") {
        const size_t comma = rest.find(',');
        if (comma == std::string::npos) {
            step.kind = CScriptStep::EKind::ClickField;
            // "{click 12}" is field 12 and "{click 40,25}" a point; "40, 25" is refused because
            // ReadNumber takes no blank.
            return ReadNumber(rest, step.field);
        }
        step.kind = CScriptStep::EKind::ClickPoint;
        return ReadNumber(rest.substr(0, comma), step.x) && ReadNumber(rest.substr(comma + 1), step.y);
    }
    step.kind = CScriptStep::EKind::Key;
    // A command word with its argument left out, such as "{menu}", also ends up here and is judged
    // as a key name.
    return ParseKeyName(body, step.key);
}
}  // namespace

std::string ScriptError(const CScriptStep& step, const std::string& what) {
    return Format("line %d, column %d: ", step.line, step.column) + what;
}

bool ParseFormScript(const std::string& script, std::vector<CScriptStep>& steps, std::string& error) {
    int line = 1, column = 1;
    for (size_t i = 0; i < script.size();) {
        const char c = script[i];
        CScriptStep step;
        step.line = line;
        step.column = column;
        if (c == '\n') {
            ++line;
            column = 1;
            ++i;
            continue;
        }
        // Carriage returns move no column, so a script gives the same positions with either kind
        // of line end.
        if (c == '\r') {
            ++i;
            continue;
        }
        // Tested before the single brace, so "{{Tab}" types a "{" and then the four characters
        // "Tab}".
        if (c == '{' && i + 1 < script.size() && script[i + 1] == '{') {
            step.code = '{';
            steps.push_back(step);
            i += 2;
            column += 2;
            continue;
        }
        if (c != '{') {
            // The cast keeps bytes above 127 from turning into negative codes where char is
            // signed.
            step.code = static_cast<unsigned char>(c);
            steps.push_back(step);
            ++i;
            ++column;
            continue;
        }
        const size_t close = script.find('}', i);
        // Looked for only up to the brace: a script of one long line would
        // otherwise be searched to its end at every brace.
        if (close == std::string::npos ||
            std::string_view(script).substr(i, close - i).find('\n') != std::string_view::npos) {
            error = ScriptError(step, "\"{\" without \"}\" (type \"{{\" for a \"{\")");
            return false;
        }
        const std::string body = script.substr(i + 1, close - i - 1);
        if (!ParseCommand(body, step)) {
            error = ScriptError(step, "unknown key or command {" + body + "}");
            return false;
        }
        steps.push_back(step);
        // Both braces count: "{Tab}" at i = 0 has close = 4, so the column moves by 5 and reading
        // goes on at 5.
        column += static_cast<int>(close - i + 1);
        i = close + 1;
    }
    return true;
}
