/*
 * Turns a typed amount into cents and spreads it over entries. ReadPayment builds the number digit
 * by digit in integers, so no binary fraction can shift a cent. SpreadPayment takes the amount as
 * the new total paid, counting what the entries already record as paid, and only moves money
 * between Paid and Due, so their sum stays the same on each entry.
 */
#include "dialogs/payment.h"

#include "model/cat.h"
#include "model/money.h"
#include "platform/format.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

CMoney AmountOf(std::int64_t cents) { return CMoney::FromCents(cents); }

CPaymentAnswer Refuse(std::string_view answer) {
    CPaymentAnswer result;
    result.status = CPaymentAnswer::EStatus::Refused;
    result.message = "Payment not understood: " + std::string(answer);
    return result;
}
}  // namespace

std::int64_t CentsOf(const CMoney& amount) { return amount.IsExact() ? amount.Cents() : 0; }

std::string MoneyText(std::int64_t cents) { return Format("%3.2f", static_cast<double>(cents) / 100.0); }

// For "$1,234.565" the whole part is 1234 and the fraction 565; (565 + 5) / 10 = 57, giving 123457
// cents.
CPaymentAnswer ReadPayment(std::string_view answer) {
    std::size_t i = 0;
    while (i < answer.size() && !IsDigit(answer[i])) ++i;
    if (i == answer.size()) return {};
    const bool pointFirst = i > 0 && answer[i - 1] == '.';

    // Whole part with optional thousands separators, then the fraction.
    std::int64_t whole = 0;
    int groupDigits = 0;
    bool grouped = false;
    if (!pointFirst) {
        while (i < answer.size()) {
            const char c = answer[i];
            if (IsDigit(c)) {
                // Tested before the multiplication, this keeps whole near 10^12 at most, so that
                // whole * 100 cannot overflow.
                if (whole > 100000000000LL) return Refuse(answer);
                whole = whole * 10 + (c - '0');
                ++groupDigits;
                ++i;
            } else if (c == ',' && i + 1 < answer.size() && IsDigit(answer[i + 1])) {
                // The group before the first comma may have any length; "1,23,456" is refused here
                // at its second comma, "12,50" by the same test after the loop.
                if (grouped && groupDigits != 3) return Refuse(answer);
                grouped = true;
                groupDigits = 0;
                ++i;
            } else {
                break;
            }
        }
        if (grouped && groupDigits != 3) return Refuse(answer);
        if (i < answer.size() && answer[i] == '.') ++i;
    }
    // Tenths, hundredths, and one more digit to round by.
    std::int64_t fraction = 0;
    int digits = 0;
    // Digits after the third are passed over without effect: 1.2349 rounds from 234 to 23 cents.
    for (; i < answer.size() && IsDigit(answer[i]); ++i)
        if (digits < 3) {
            fraction = fraction * 10 + (answer[i] - '0');
            ++digits;
        }
    // Padding gives each digit its place: ".5" becomes 500, which is 50 cents.
    while (digits < 3) {
        fraction *= 10;
        ++digits;
    }
    CPaymentAnswer result;
    result.cents = whole * 100 + (fraction + 5) / 10;
    result.status = result.cents > 0 ? CPaymentAnswer::EStatus::Amount : CPaymentAnswer::EStatus::Nothing;
    return result;
}

// With 40.00 for entries of Paid 20.00, Due 10.00 and Paid 0.00, Due 25.00, the first becomes
// 30.00 and 0.00, leaving 10.00; the second becomes 10.00 and 15.00.
void SpreadPayment(const std::vector<CCat*>& entries, std::int64_t cents) {
    std::int64_t left = cents;
    CCat* last = nullptr;
    for (CCat* entry : entries) {
        if (!entry) continue;
        last = entry;
        const std::int64_t paid = CentsOf(entry->Paid());
        const std::int64_t due = CentsOf(entry->Due());
        // The payment no longer covers what is recorded here, so the shortfall goes back to Due:
        // Paid 20.00, Due 10.00 with 5.00 left become 5.00 and 25.00.
        if (paid > left) {
            entry->SetPaid(AmountOf(left));
            entry->SetDue(AmountOf(paid - left + due));
            left = 0;
            continue;
        }
        left -= paid;
        if (due == 0) continue;
        if (due < 0) {
            // due is negative, so this adds the overpayment to what is left for later entries.
            left -= due;
            entry->SetPaid(AmountOf(paid + due));
            entry->SetDue(CMoney());
        } else if (due <= left) {
            entry->SetPaid(AmountOf(paid + due));
            entry->SetDue(CMoney());
            left -= due;
        } else {
            entry->SetPaid(AmountOf(paid + left));
            entry->SetDue(AmountOf(due - left));
            left = 0;
        }
    }
    // last skips null entries; if there is no entry at all, nothing is recorded.
    if (last && left > 0) {
        last->SetPaid(AmountOf(CentsOf(last->Paid()) + left));
        last->SetDue(AmountOf(CentsOf(last->Due()) - left));
    }
}
