#include "model/money.h"

#include <cmath>

namespace {
// Beyond this many cents a sum of amounts might leave the 64-bit range.
constexpr double kLargestCents = 1e17;
}  // namespace

CMoney CMoney::FromAmount(float amount) {
    // A float times 100 is exact in a double (24 + 7 bits), and rounding to
    // the nearest, ties to even, is what "%.2f" does with that value.
    const double cents = static_cast<double>(amount) * 100.0;
    CMoney money;
    if (!std::isfinite(cents) || std::fabs(cents) >= kLargestCents) {
        money.m_exact = false;
        money.m_beyond = static_cast<double>(amount);
        return money;
    }
    money.m_cents = static_cast<std::int64_t>(std::nearbyint(cents));
    return money;
}

double CMoney::Dollars() const {
    if (!IsExact()) return m_beyond;
    return static_cast<double>(m_cents) / 100.0;
}

CMoney& CMoney::operator+=(const CMoney& other) {
    if (!IsExact() || !other.IsExact()) {
        m_beyond = Dollars() + other.Dollars();
        m_exact = false;
        return *this;
    }
    m_cents += other.m_cents;
    return *this;
}

CMoney CMoney::operator-() const {
    CMoney negated;
    negated.m_cents = -m_cents;
    negated.m_exact = m_exact;
    negated.m_beyond = -m_beyond;
    return negated;
}

float RoundToCents(float amount) {
    const CMoney money = CMoney::FromAmount(amount);
    return money.IsExact() ? static_cast<float>(money.Dollars()) : amount;
}
