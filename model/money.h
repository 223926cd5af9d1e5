#pragma once
// An amount of money held as whole cents, so that a sum of any number of
// amounts is exact. Each amount comes from an entry's or a fee's
// single-precision value as the program prints it: rounded to the cent the
// way "%.2f" rounds, so that a total equals the sum of the printed amounts.
#include <compare>
#include <cstdint>

class CMoney {
public:
    constexpr CMoney() = default;
    static constexpr CMoney FromCents(std::int64_t cents) { return CMoney(cents); }
    // The amount as "%.2f" prints it. An amount that is not a number, or
    // too large to be counted in cents, makes every sum it joins that
    // amount, as adding it in floating point would.
    static CMoney FromAmount(float amount);

    // Only for amounts that are exact (IsExact()).
    std::int64_t Cents() const { return m_cents; }
    bool IsExact() const { return m_exact; }
    // For printing with "%.2f": exact to the cent for any sum of amounts
    // that a show can hold (below 10^13 dollars).
    double Dollars() const;

    CMoney& operator+=(const CMoney& other);
    CMoney& operator-=(const CMoney& other) { return *this += -other; }
    CMoney operator-() const;
    friend CMoney operator+(CMoney a, const CMoney& b) { return a += b; }
    friend CMoney operator-(CMoney a, const CMoney& b) { return a -= b; }
    friend bool operator==(const CMoney& a, const CMoney& b) = default;

private:
    constexpr explicit CMoney(std::int64_t cents) : m_cents(cents) {}

    std::int64_t m_cents = 0;
    // Once the sum has met an amount it cannot count in cents, it goes on
    // in floating point.
    bool m_exact = true;
    double m_beyond = 0;
};

// An amount as typed, kept to the cent once where it is typed: the cents
// "%.2f" shows for it, so that what is kept is what the clerk saw and every
// total of such amounts is the sum of their printed lines. An amount that
// is not a number or too large for cents stays as it is.
float RoundToCents(float amount);
