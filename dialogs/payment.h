#pragma once
// Reading the clerk's payment answer and spreading the payment over an
// exhibitor's entries. Money is worked in whole cents so that the amounts
// written back, and the totals shown, are exactly what is printed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/money.h"

class CCat;

// The cents of a stored amount; 0 for one that cannot be counted in cents.
std::int64_t CentsOf(const CMoney& amount);
// "%3.2f" of an amount in cents.
std::string MoneyText(std::int64_t cents);

struct CPaymentAnswer {
    enum class EStatus { Amount, Nothing, Refused };
    EStatus status = EStatus::Nothing;
    std::int64_t cents = 0;
    std::string message;  // Refused: what to tell the clerk
};

// Everything before the first digit is skipped ("$", "USD ", spaces), but a
// decimal point right before it belongs to the number (".50" is fifty
// cents). Commas between groups of three digits are thousands separators;
// any other comma inside the number refuses the answer rather than reading
// a part of it. Text after the number is ignored. An answer without digits,
// or one that comes to no whole cent, is Nothing.
CPaymentAnswer ReadPayment(std::string_view answer);

// Visits the entries in the given order, paying each up to its Paid plus
// Due while the payment lasts; an overpayment already recorded on an entry
// goes back into the payment, and what is left at the end is credited to
// the last entry as a negative Due. Changes go through the setters.
void SpreadPayment(const std::vector<CCat*>& entries, std::int64_t cents);
