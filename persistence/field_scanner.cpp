/*
 * Reads the fields of a line by a format in the manner of scanf. The constructor turns the format
 * into steps, each a run of literals with at most one conversion after it, so the format text is
 * parsed once for however many lines are scanned. ScanList tries a quick pass when the steps allow
 * it; if that pass gives up, the step-by-step pass starts again at the line's first byte and
 * decides the result. Both write to the caller's targets as they go, in the order of the
 * conversions. The result is the number of values stored, or -1 when the line ends before the
 * first.
 */
#include "persistence/field_scanner.h"

#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// One comparison does for both ends: a character below '0' wraps round to a large unsigned value,
// as '/' gives 255.
bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The line being read; Peek past the end gives a zero byte, which no
// conversion takes.
class CCursor {
public:
    explicit CCursor(std::string_view line) : m_pos(line.data()), m_end(line.data() + line.size()) {}
    bool AtEnd() const { return m_pos >= m_end; }
    char Peek(std::size_t ahead = 0) const {
        return ahead < static_cast<std::size_t>(m_end - m_pos) ? m_pos[ahead] : '\0';
    }
    // Does not check for the end. Callers move only over bytes they have seen, because past m_end
    // the differences taken in Peek and SkipTo would turn into huge sizes.
    void Skip(std::size_t n = 1) { m_pos += n; }
    void SkipSpace() {
        while (m_pos < m_end && IsSpace(*m_pos)) ++m_pos;
    }
    // On to the next c, or to the end.
    void SkipTo(char c) {
        const void* found = std::memchr(m_pos, c, static_cast<std::size_t>(m_end - m_pos));
        m_pos = found ? static_cast<const char*>(found) : m_end;
    }
    const char* Pos() const { return m_pos; }
    const char* End() const { return m_end; }
    std::string_view From(const char* start) const { return {start, static_cast<std::size_t>(m_pos - start)}; }

private:
    const char* m_pos;
    const char* m_end;
};

// A plus is consumed as well, but only a minus gives true. The sign is not put back when no number
// follows; the conversion then fails and the scan ends there.
bool TakeSign(CCursor& in) {
    char c = in.Peek();
    if (c != '+' && c != '-') return false;
    in.Skip();
    return c == '-';
}

// Digits into a magnitude. Past kTooLarge it stops growing: every target is
// 32 bits or less, so the value is out of range whatever more digits follow.
constexpr std::uint64_t kTooLarge = std::uint64_t{1} << 40;

// Digits past the limit are still walked over, so the cursor ends behind the whole number. The
// last step that grows the value starts below 2^40, so ten times it is far from overflowing 64
// bits.
bool TakeDecimal(CCursor& in, std::uint64_t& magnitude) {
    const char* start = in.Pos();
    const char* end = in.End();
    const char* p = start;
    std::uint64_t value = 0;
    for (; p < end && IsDigit(*p); ++p)
        if (value < kTooLarge) value = value * 10 + static_cast<unsigned>(*p - '0');
    magnitude = value;
    in.Skip(static_cast<std::size_t>(p - start));
    return p != start;
}

bool TakeHex(CCursor& in, std::uint64_t& magnitude) {
    const char* start = in.Pos();
    magnitude = 0;
    // At the line's end Peek gives a zero byte, which is no hex digit and ends the loop.
    for (int digit; (digit = HexValue(in.Peek())) >= 0; in.Skip())
        if (magnitude < kTooLarge) magnitude = magnitude * 16 + static_cast<unsigned>(digit);
    return in.Pos() != start;
}

// A signed decimal number as a 32-bit long reads it; h sizes then wrap.
bool ScanSigned(CCursor& in, bool shortSize, std::int64_t& value) {
    // The value is first held to 32 bits and only then cut to 16. With an h size "40000" becomes
    // -25536, while "3000000000" stops at 2147483647, whose low 16 bits read as -1.
    bool negative = TakeSign(in);
    std::uint64_t magnitude = 0;
    if (!TakeDecimal(in, magnitude)) return false;
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 31;
    if (negative) {
        value = magnitude >= kLimit ? std::numeric_limits<std::int32_t>::min() : -static_cast<std::int64_t>(magnitude);
    } else {
        value = magnitude >= kLimit ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int64_t>(magnitude);
    }
    if (shortSize) value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
    return true;
}

// An unsigned number as strtoul into a 32-bit long: a minus negates modulo
// 2^32, a value too large stops at the largest.
bool ScanUnsigned(CCursor& in, bool hex, bool shortSize, std::int64_t& value) {
    bool negative = TakeSign(in);
    // The prefix is skipped only when a hex digit follows it. Of "0xg" just the "0" is read, and
    // the scan goes on at the "x".
    if (hex && in.Peek() == '0' && Lower(in.Peek(1)) == 'x' && HexValue(in.Peek(2)) >= 0) in.Skip(2);
    std::uint64_t magnitude = 0;
    if (!(hex ? TakeHex(in, magnitude) : TakeDecimal(in, magnitude))) return false;
    auto bits = magnitude > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                                      : static_cast<std::uint32_t>(magnitude);
    // "-1" becomes 4294967295, or 65535 with an h size.
    if (negative) bits = 0u - bits;
    value = shortSize ? static_cast<std::uint16_t>(bits) : bits;
    return true;
}

// word must be given in lower case. The cursor moves only when all of it matches, so a failed try
// leaves the text for the next one.
bool TakeWord(CCursor& in, std::string_view word) {
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Lower(in.Peek(i)) != word[i]) return false;
    in.Skip(word.size());
    return true;
}

// A value too far out for a float goes to zero or infinity, as strtof gives.
float OutOfRange(std::string_view text, bool smallExponent) {
    // A range error from the float conversion does not tell which side was passed, so the text is
    // read again as a double: "1e39" is above the largest float and gives infinity, "1e-50"
    // narrows to 0.
    double wide = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
    (void)end;
    if (error == std::errc()) {
        return std::fabs(wide) > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                                   : static_cast<float>(wide);
    }
    // Too far out even for a double, as "1e-400" or "1e400": the exponent's sign picks the side.
    return smallExponent ? 0.0f : std::numeric_limits<float>::infinity();
}

bool ScanFloat(CCursor& in, float& value) {
    bool negative = TakeSign(in);
    float magnitude = 0;
    if (TakeWord(in, "inf")) {
        // The longer spelling is optional, so the result does not matter. The call is there to
        // move the cursor past the rest of "infinity".
        TakeWord(in, "inity");
        magnitude = std::numeric_limits<float>::infinity();
    } else if (TakeWord(in, "nan")) {
        magnitude = std::numeric_limits<float>::quiet_NaN();
    } else {
        const char* start = in.Pos();
        std::uint64_t whole = 0, fraction = 0;
        int fractionDigits = 0;
        bool digits = TakeDecimal(in, whole);
        const char* wholeEnd = in.Pos();
        if (in.Peek() == '.') {
            in.Skip();
            const char* fractionStart = in.Pos();
            // TakeDecimal has to stand first. With digits before the point already found, the
            // other order would skip the call and leave the "50" of "12.50" unread.
            digits = TakeDecimal(in, fraction) || digits;
            fractionDigits = static_cast<int>(in.Pos() - fractionStart);
        }
        // Digits on one side of the point are enough: "5." and ".5" are numbers, "." alone is not.
        if (!digits) return false;
        bool exponent = false, smallExponent = false;
        if (Lower(in.Peek()) == 'e') {
            std::size_t sign = (in.Peek(1) == '+' || in.Peek(1) == '-') ? 1 : 0;
            // An "e" without digits behind it is not part of the number: "12e" reads as 12 and the
            // "e" stays for the next step.
            if (IsDigit(in.Peek(1 + sign))) {
                exponent = true;
                smallExponent = in.Peek(1) == '-';
                in.Skip(1 + sign);
                // Only moves the cursor past the exponent; its value is worked out by from_chars
                // from the whole text.
                std::uint64_t ignored = 0;
                TakeDecimal(in, ignored);
            }
        }
        std::string_view text = in.From(start);
        // "12.50" gives (12 * 100 + 50) / 100. With nine digits before the point and four after
        // it, the sum has at most 13 digits, which a double holds exactly. Longer texts would lose
        // that, so they go to from_chars.
        if (!exponent && fractionDigits <= 4 && wholeEnd - start <= 9) {
            // Amounts of money: a short decimal divided exactly in double
            // rounds to the same float as the decimal itself would.
            static constexpr double kTens[] = {1, 10, 100, 1000, 10000};
            magnitude = static_cast<float>(
                (static_cast<double>(whole) * kTens[fractionDigits] + static_cast<double>(fraction)) /
                kTens[fractionDigits]);
        } else {
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
            if (error == std::errc::result_out_of_range) {
                magnitude = OutOfRange(text, smallExponent);
            } else if (error != std::errc() || end != text.data() + text.size()) {
                return false;
            }
        }
    }
    // The sign comes last, as the text given to from_chars starts behind it. "-inf" and "-0" keep
    // their sign this way.
    value = negative ? -magnitude : magnitude;
    return true;
}

// The cast cuts a value to its target's width, whatever size the format named: 70000 read by "%d"
// into a 16-bit target becomes 4464. A target that is no integer is left unwritten and gives
// false, which ends the scan at that field.
inline bool StoreInteger(const CScanTarget& target, std::int64_t value) {
    switch (target.Kind()) {
        case CScanTarget::EKind::Int16:
            *static_cast<std::int16_t*>(target.Target()) = static_cast<std::int16_t>(value);
            break;
        case CScanTarget::EKind::UInt16:
            *static_cast<std::uint16_t*>(target.Target()) = static_cast<std::uint16_t>(value);
            break;
        case CScanTarget::EKind::Int32:
            *static_cast<std::int32_t*>(target.Target()) = static_cast<std::int32_t>(value);
            break;
        case CScanTarget::EKind::UInt32:
            *static_cast<std::uint32_t*>(target.Target()) = static_cast<std::uint32_t>(value);
            break;
        default: assert(!"an integer conversion needs an integer target"); return false;
    }
    return true;
}

}  // namespace

// Gathers literals until a conversion closes the step. "%d/%hd |" becomes three steps: a signed
// number; "/" with a signed short; and white space with "|", which has no conversion.
CFieldFormat::CFieldFormat(const char* format) {
    CStep step;
    while (*format) {
        if (IsSpace(*format)) {
            while (IsSpace(*format)) ++format;
            // A zero byte stands for a run of white space. It cannot be mistaken for a literal, as
            // the format itself ends at its first zero byte.
            step.literals += '\0';
            continue;
        }
        if (*format != '%' || format[1] == '%') {
            // "%%" matches a "%" after white space, as scanf has it.
            if (*format == '%') step.literals += '\0', ++format;
            step.literals += *format++;
            continue;
        }
        ++format;
        // An h is remembered because it changes the value; an l is only passed over, as numbers
        // are read as 32 bits without it too.
        if (*format == 'h')
            step.shortSize = true, ++format;
        else if (*format == 'l')
            ++format;
        switch (*format++) {
            case 'd': step.kind = EStep::Signed; break;
            case 'u': step.kind = EStep::Unsigned; break;
            case 'x':
            case 'X': step.kind = EStep::Hex; break;
            case 'f': step.kind = EStep::Float; break;
            case '[': {
                if (*format == '^') step.negated = true, ++format;
                const char* start = format;
                if (*format == ']') ++format;  // a leading "]" is a member
                while (*format && *format != ']') ++format;
                // A set without its "]" leaves the kind unset, which the check after the switch
                // turns into a bad step.
                if (!*format) break;
                step.kind = EStep::Set;
                step.members.assign(start, format);
                ++format;
                break;
            }
            default: --format; break;
        }
        // No conversion was recognized. The rest of the format is dropped, and with asserts off a
        // scan keeps the values of the steps before this one and stops here.
        if (step.kind == EStep::Literals) {
            assert(!"unsupported conversion");
            step.kind = EStep::Bad;
            m_steps.push_back(step);
            return;
        }
        m_steps.push_back(step);
        // A new step, so that a size, a negation or literals do not carry over to the next
        // conversion.
        step = CStep();
    }
    // Literals after the last conversion get a step of their own. Once a value is stored, a
    // mismatch in them does not show in the count.
    if (!step.literals.empty()) m_steps.push_back(step);
    m_plain = true;
    for (const CStep& s : m_steps) {
        // The quick pass knows one kind of set, everything up to a single character, as in
        // "%[^|]". It has no way to skip white space either, so one blank in the format sends each
        // line to the steps.
        const bool known = s.kind != EStep::Bad && (s.kind != EStep::Set || (s.negated && s.members.size() == 1));
        if (!known || s.literals.find('\0') != std::string::npos) m_plain = false;
    }
}

namespace {

bool IsIntegerTarget(const CScanTarget& target) {
    const CScanTarget::EKind kind = target.Kind();
    return kind == CScanTarget::EKind::Int16 || kind == CScanTarget::EKind::UInt16 ||
           kind == CScanTarget::EKind::Int32 || kind == CScanTarget::EKind::UInt32;
}

// The first c in [p, end), or end: eight bytes a step, as most fields are
// too short for a library search to pay for its start.
const char* FindByte(const char* p, const char* end, char c) {
    // Multiplying by kOnes copies c into all eight bytes, and the xor then turns each byte equal
    // to c into zero. The subtraction sets the high bit of a zero byte. Its borrow can mark a byte
    // above a true match wrongly, but not one below, so only the lowest mark counts.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const std::uint64_t pattern = kOnes * static_cast<unsigned char>(c);
    while (end - p >= 8) {
        std::uint64_t word = 0;
        // Copied rather than read through a pointer, since p can lie at any alignment.
        std::memcpy(&word, p, sizeof word);
        word ^= pattern;
        // The lowest high bit set marks the first byte equal to c.
        const std::uint64_t found = (word - kOnes) & ~word & kHighs;
        if (found != 0) {
            // A match in the third byte sets bit 23, and 23 >> 3 is 2. On other byte orders the
            // lowest mark is not the first byte, so the plain loop below finds it among these
            // eight.
            if constexpr (std::endian::native == std::endian::little) return p + (std::countr_zero(found) >> 3);
            break;
        }
        p += 8;
    }
    while (p < end && *p != c) ++p;
    return p;
}

// The decimal digits at p, at most nine of them (so that no limit of any
// target comes into it): how many there are, 0 for none or too many.
std::size_t PlainDigits(const char* p, const char* end, std::uint32_t& value) {
    const char* q = p;
    std::uint32_t sum = 0;
    while (q < end && IsDigit(*q)) {
        // A tenth digit gives up. Nine make at most 999999999, which fits both 32-bit kinds, so
        // neither the sum nor a minus needs a limit.
        if (q - p == 9) return 0;
        sum = sum * 10 + static_cast<unsigned>(*q - '0');
        ++q;
    }
    value = sum;
    return static_cast<std::size_t>(q - p);
}

}  // namespace

// Every reading here is one the steps would make of the same bytes, and it
// gives up on the first byte where they could differ (white space, a plus,
// "0x", long numbers, an exponent, an empty text, the line's end): the
// steps then read the line from its start and store the same values again.
bool CFieldFormat::ScanPlain(std::string_view line, const CScanTarget* targets, std::size_t count, int& stored) const {
    const char* p = line.data();
    const char* const end = p + line.size();
    std::size_t next = 0;
    for (const CStep& step : m_steps) {
        const std::size_t literals = step.literals.size();
        // Checked once for the whole run, so the loop over the literals can read without looking
        // for the end.
        if (static_cast<std::size_t>(end - p) < literals) return false;
        for (const char literal : step.literals)
            if (*p++ != literal) return false;
        if (step.kind == EStep::Literals) continue;
        // An exhausted line is left to the steps, which decide between -1 and the count so far.
        if (next >= count || p == end) return false;
        const CScanTarget& target = targets[next++];
        switch (step.kind) {
            case EStep::Set: {
                const char* start = p;
                p = FindByte(p, end, step.members[0]);
                if (p == start) return false;
                // A view target gets these bytes of the line itself, not a copy, so it is good
                // only as long as the line's storage.
                const std::string_view text(start, static_cast<std::size_t>(p - start));
                if (target.Kind() == CScanTarget::EKind::Text)
                    static_cast<std::string*>(target.Target())->assign(text);
                else if (target.Kind() == CScanTarget::EKind::View)
                    *static_cast<std::string_view*>(target.Target()) = text;
                else
                    return false;
                break;
            }
            case EStep::Signed: {
                if (!IsIntegerTarget(target)) return false;
                const bool negative = *p == '-';
                std::uint32_t magnitude = 0;
                // negative counts as one byte here and below. A lone "-" leaves no digits and goes
                // to the steps.
                const std::size_t digits = PlainDigits(p + negative, end, magnitude);
                if (digits == 0) return false;
                p += negative + digits;
                std::int64_t value = negative ? -static_cast<std::int64_t>(magnitude) : magnitude;
                if (step.shortSize) value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
                StoreInteger(target, value);
                break;
            }
            case EStep::Unsigned: {
                if (!IsIntegerTarget(target)) return false;
                std::uint32_t magnitude = 0;
                // A minus is no digit, so "-5" is left to the steps, which negate it modulo 2^32.
                const std::size_t digits = PlainDigits(p, end, magnitude);
                if (digits == 0) return false;
                p += digits;
                StoreInteger(target, step.shortSize ? static_cast<std::uint16_t>(magnitude) : magnitude);
                break;
            }
            case EStep::Hex: {
                if (!IsIntegerTarget(target)) return false;
                if (*p == '0' && p + 1 < end && Lower(p[1]) == 'x') return false;
                const char* start = p;
                std::uint32_t magnitude = 0;
                for (int digit; p < end && (digit = HexValue(*p)) >= 0; ++p) {
                    // Eight hex digits fill the 32 bits; a ninth needs the limit that only the
                    // steps apply.
                    if (p - start == 8) return false;
                    magnitude = magnitude * 16 + static_cast<unsigned>(digit);
                }
                if (p == start) return false;
                StoreInteger(target, step.shortSize ? static_cast<std::uint16_t>(magnitude) : magnitude);
                break;
            }
            case EStep::Float: {
                if (target.Kind() != CScanTarget::EKind::Float) return false;
                const bool negative = *p == '-';
                p += negative;
                std::uint32_t whole = 0, fraction = 0;
                const std::size_t wholeDigits = PlainDigits(p, end, whole);
                // Sends ".5", "inf" and "nan" to the steps as well.
                if (wholeDigits == 0) return false;
                p += wholeDigits;
                std::size_t fractionDigits = 0;
                if (p < end && *p == '.') {
                    ++p;
                    const char* start = p;
                    while (p < end && IsDigit(*p)) {
                        // A fifth decimal gives up. Together with the nine digits before the point
                        // these are the limits of the short form in ScanFloat, so the same
                        // division gives the same float.
                        if (p - start == 4) return false;
                        fraction = fraction * 10 + static_cast<unsigned>(*p - '0');
                        ++p;
                    }
                    fractionDigits = static_cast<std::size_t>(p - start);
                }
                if (p < end && Lower(*p) == 'e') return false;
                // As the steps read a short decimal: divided exactly in double.
                static constexpr double kTens[] = {1, 10, 100, 1000, 10000};
                const auto magnitude = static_cast<float>(
                    (static_cast<double>(whole) * kTens[fractionDigits] + static_cast<double>(fraction)) /
                    kTens[fractionDigits]);
                *static_cast<float*>(target.Target()) = negative ? -magnitude : magnitude;
                break;
            }
            default: return false;
        }
        ++stored;
    }
    return true;
}

int CFieldFormat::ScanList(std::string_view line, const CScanTarget* targets, std::size_t count) const {
    if (m_plain) {
        // The count of a pass that gave up is dropped with this variable; the steps count again
        // from zero.
        int stored = 0;
        if (ScanPlain(line, targets, count, stored)) return stored;
    }
    return ScanListByStep(line, targets, count);
}

int CFieldFormat::ScanListByStep(std::string_view line, const CScanTarget* targets, std::size_t count) const {
    CCursor in(line);
    int stored = 0;
    std::size_t next = 0;

    for (const CStep& step : m_steps) {
        for (char literal : step.literals) {
            if (literal == '\0') {
                // Matches no white space at all as well, and does not fail at the line's end.
                in.SkipSpace();
                continue;
            }
            // The line ran out: sscanf says so with -1 only before the first value.
            if (in.AtEnd()) return stored == 0 ? -1 : stored;
            if (in.Peek() != literal) return stored;
            in.Skip();
        }
        if (step.kind == EStep::Literals) continue;
        // Ends the scan at a bad step or when the targets run out, so nothing past the caller's
        // array is touched.
        if (step.kind == EStep::Bad || next >= count) {
            assert(next < count && "more conversions than targets");
            return stored;
        }
        const CScanTarget& target = targets[next++];

        bool ok = false;
        if (step.kind == EStep::Set) {
            // Unlike the number conversions, a set does not skip white space first: blanks at the
            // start of a field belong to its text.
            if (in.AtEnd()) return stored == 0 ? -1 : stored;
            const bool isText = target.Kind() == CScanTarget::EKind::Text;
            assert(isText || target.Kind() == CScanTarget::EKind::View);
            const char* start = in.Pos();
            if (step.negated && step.members.size() == 1) {
                // "%[^|]", the field of nearly every line: one search.
                in.SkipTo(step.members[0]);
            } else {
                while (!in.AtEnd() && (step.members.find(in.Peek()) != std::string::npos) != step.negated) in.Skip();
            }
            // An empty field fails and ends the scan: in "a||b" the second "%[^|]" stores nothing.
            // This is why a field must hold at least one blank on the line.
            ok = in.Pos() != start && (isText || target.Kind() == CScanTarget::EKind::View);
            if (ok) {
                if (isText)
                    static_cast<std::string*>(target.Target())->assign(in.From(start));
                else
                    *static_cast<std::string_view*>(target.Target()) = in.From(start);
            }
        } else {
            in.SkipSpace();
            if (in.AtEnd()) return stored == 0 ? -1 : stored;
            std::int64_t value = 0;
            if (step.kind == EStep::Signed) {
                ok = ScanSigned(in, step.shortSize, value) && StoreInteger(target, value);
            } else if (step.kind == EStep::Float) {
                assert(target.Kind() == CScanTarget::EKind::Float);
                float number = 0;
                ok = target.Kind() == CScanTarget::EKind::Float && ScanFloat(in, number);
                if (ok) *static_cast<float*>(target.Target()) = number;
            } else {
                ok = ScanUnsigned(in, step.kind == EStep::Hex, step.shortSize, value) && StoreInteger(target, value);
            }
        }
        // This target and those after it keep what the caller had in them.
        if (!ok) return stored;
        ++stored;
    }
    return stored;
}
