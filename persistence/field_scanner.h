#pragma once
// Reads the fields of one line by a scanf-style format, safely: texts go
// into growable strings, so no field can overflow anything. The result is
// what sscanf would return for the same line and format: the number of
// values stored, or -1 when the line ends before the first value.
//
// Supported: literal characters, white space (matches any run of blanks,
// including none), %d %hd %ld %u %hu %lu (decimal), %X %x %hX %lX (hex, with
// an optional "0x"), %f (decimal float), %[...] and %[^...] (a non-empty run
// of characters in or not in the set, no ranges, into a string or a view of
// the line). Numbers skip leading white space; a set does not. Integers read
// as into a 32-bit long (out of range values stop at its limits); h sizes
// then wrap to 16 bits as a short does.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CScanTarget {
public:
    enum class EKind { Int16, UInt16, Int32, UInt32, Float, Text, View };

    CScanTarget(std::int16_t& value) : m_kind(EKind::Int16), m_target(&value) {}
    CScanTarget(std::uint16_t& value) : m_kind(EKind::UInt16), m_target(&value) {}
    CScanTarget(std::int32_t& value) : m_kind(EKind::Int32), m_target(&value) {}
    CScanTarget(std::uint32_t& value) : m_kind(EKind::UInt32), m_target(&value) {}
    CScanTarget(float& value) : m_kind(EKind::Float), m_target(&value) {}
    CScanTarget(std::string& value) : m_kind(EKind::Text), m_target(&value) {}
    // A text as a view into the scanned line: no copy, valid as long as the line.
    CScanTarget(std::string_view& value) : m_kind(EKind::View), m_target(&value) {}

    EKind Kind() const { return m_kind; }
    void* Target() const { return m_target; }

private:
    EKind m_kind;
    void* m_target;
};

// A format taken apart once, for the readers that scan every line of a
// large file with it: keep one as a static next to its use.
class CFieldFormat {
public:
    explicit CFieldFormat(const char* format);

    int ScanList(std::string_view line, const CScanTarget* targets, std::size_t count) const;
    // The same by the format's steps alone, without the quick reading of a
    // line as the program writes it. ScanList gives what this gives for
    // every line; the tests hold the two side by side.
    int ScanListByStep(std::string_view line, const CScanTarget* targets, std::size_t count) const;

    template <class... Targets>
    int Scan(std::string_view line, Targets&... targets) const {
        const std::array<CScanTarget, sizeof...(Targets)> list{CScanTarget(targets)...};
        return ScanList(line, list.data(), list.size());
    }

    template <class... Targets>
    int ScanByStep(std::string_view line, Targets&... targets) const {
        const std::array<CScanTarget, sizeof...(Targets)> list{CScanTarget(targets)...};
        return ScanListByStep(line, list.data(), list.size());
    }

private:
    // Reads a line of plain fields (digits, a text up to its bar) in one go;
    // false as soon as anything on it would want the step-by-step reading,
    // which then reads the line afresh.
    bool ScanPlain(std::string_view line, const CScanTarget* targets, std::size_t count, int& stored) const;

    enum class EStep { Literals, Signed, Unsigned, Hex, Float, Set, Bad };
    // The literal characters before a conversion (or at the end of the
    // format), then the conversion itself.
    struct CStep {
        EStep kind = EStep::Literals;
        std::string literals;  // "\0" in it stands for white space
        bool shortSize = false;
        bool negated = false;
        std::string members;  // the characters of a set
    };
    std::vector<CStep> m_steps;
    // No white space in the format and nothing but the conversions the
    // quick reading knows: it may try a line first.
    bool m_plain = false;
};

// The same for a format used now and then: it is taken apart on each call.
template <class... Targets>
int ScanFields(std::string_view line, const char* format, Targets&... targets) {
    return CFieldFormat(format).Scan(line, targets...);
}
