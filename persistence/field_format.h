#pragma once
// How values become fields of a line and how they are read back.
//
// Texts: a field's text never holds "|" (written as "!", which means nothing
// in any field) nor a line end (written as a blank), and is never empty on
// the line (a single blank instead). Readers drop trailing blanks.
//
// Some texts must not begin with what would change how their line or field
// reads: a text that starts a line must not begin with "//" (a comment line)
// nor, where the line's first character chooses its layout, with "#"; a
// custom color must not begin with a digit (a color number). When such a
// text begins so after its leading blanks, the writer puts one blank before
// it and the reader takes one blank off again. A reader that does not know
// this keeps the text with one leading blank more.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The text as a field holds it, without separator.
void AppendFieldText(std::string& line, std::string_view text);
// "%s|": the text, a single blank when it is empty, then "|".
void AppendField(std::string& line, std::string_view text);
// "%s |": the text and a blank, then "|".
void AppendFieldBlank(std::string& line, std::string_view text);
// What a guarded text must not begin with.
enum class ELeadGuard { Comment, CommentOrHash, Digit };
// "%s|" for a guarded text.
void AppendGuardedField(std::string& line, std::string_view text, ELeadGuard guard);

// The text of a show text line (before its "|" and check digits): line ends
// become blanks, an empty text a blank, and a leading "//" is guarded. A "|"
// may stay, as readers cut the check from the end of the line.
std::string TextLineText(std::string_view text);

// A text field as read: without its trailing blanks.
std::string_view TrimTrailingBlanks(std::string_view text);
void ReadFieldText(std::string& out, std::string_view field);
// The same in place; gives the text back.
std::string& TrimBlanks(std::string& text);
// A guarded text field: also without the guard blank.
void ReadGuardedText(std::string& out, std::string_view field, ELeadGuard guard);
std::string_view GuardedText(std::string_view field, ELeadGuard guard);

// Money as "%.2f" writes it, whatever the process locale says; an amount
// that rounds to no cents at all is "0.00", never "-0.00".
void AppendMoney(std::string& line, float amount);
// The largest amount a show's fee, paid or due can be: far beyond any show,
// and small enough that the amounts, kept as floats, still hold their
// cents exactly as printed (a float of a million has none left).
inline constexpr float kMaxAmount = 99999.99f;
inline constexpr float kAmountBound = 100000.0f;  // the first amount past it
// True when amount is one a show can hold (its size at most kMaxAmount).
bool IsAmountInBounds(float amount);
// An amount as read. No writer puts down an amount that is not a number or
// is infinite ("$nan", "$inf"): such a one reads as 0, and the text log
// says so, with what (the amount's name) and of (whose it is). One under a
// cent, which prints as $0.00, is 0 ("-0" too).
float AmountAsRead(float amount, std::string_view what, std::string_view of);
// For a line with amounts: false, with a line in the text log naming the
// line, when one is past kMaxAmount, so that the line reads as damaged.
bool AmountsInBounds(std::span<const float> amounts, std::string_view line);
// A number in decimal, as "%d" or "%ld" writes it.
void AppendNumber(std::string& line, std::int64_t number);
// Two capital hex digits ("%2.2X").
void AppendCheckDigits(std::string& line, unsigned check);

// A two-digit year of birth: below 50 is 2000 on, 50 to 99 the 1900s,
// anything else stays.
std::int16_t WidenBirthYear(std::int16_t year);
// The year of a birth date as read: widened, except that a date with no
// month, day or year ("0/0/00", an entry without a birth date) stays 0, so
// such an entry keeps its age unknown after a save and reopen.
std::int16_t BirthYearAsRead(std::int16_t month, std::int16_t day, std::int16_t year);
