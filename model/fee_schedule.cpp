/*
 * Turns a fee number into its label through a table that must keep the order of EFee; numbers
 * outside the schedule give an empty string.
 */
#include "model/fee_schedule.h"

namespace {

const char* const kFeeLabels[kFeeCount] = {
    "1st Entry",     "2nd Entry",           "Addl. Entry",    "HHP Entry",  "Special Entry",
    "Club Discount", "Early Bird Discount", "E-Mail Fee",     "Fax Fee",    "Substitution Fee",
    "Double Cage",   "Sales Cage",          "Grooming Space", "End of Row", "Collection Fee",
};

}  // namespace

const char* FeeLabel(int fee) { return fee >= 0 && fee < kFeeCount ? kFeeLabels[fee] : ""; }
