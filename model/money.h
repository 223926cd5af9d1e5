#pragma once
// An amount of money held as whole cents: an entry's Paid and Due, a fee,
// and every sum of them, so that a sum of any number of amounts is exact
// and equals the sum of the printed amounts. Text becomes an amount in one
// place, FromAmount, wherever it is typed or read.
#include <compare>
#include <cstdint>

class CMoney {
public:
    constexpr CMoney() = default;
    static constexpr CMoney FromCents(std::int64_t cents) { return CMoney(cents); }
    // The one rounding of a typed or read amount (the float its text reads
    // as): the cents "%.2f" shows for it, so that what is kept is what the
    // clerk saw. An amount that is not a number, or too large to be counted
    // in cents, is kept as it is and makes every sum it joins that amount,
    // as adding it in floating point would.
    static CMoney FromAmount(float amount);

    // Only for amounts that are exact (IsExact()).
    std::int64_t Cents() const { return m_cents; }
    bool IsExact() const { return m_exact; }
    bool IsZero() const { return m_exact && m_cents == 0; }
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
