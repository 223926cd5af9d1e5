#pragma once
// The show's fee schedule: fifteen amounts in dollars, in this order.
enum EFee : int {
    kFeeFirstEntry = 0,     // fee kind 1
    kFeeSecondEntry,        // fee kind 2
    kFeeAdditionalEntry,    // fee kind 3
    kFeeHhpEntry,           // fee kind 4
    kFeeSpecialEntry,       // fee kind 5
    kFeeClubDiscount,       // subtracted from Paid
    kFeeEarlyBirdDiscount,  // subtracted from Paid
    kFeeEmail,
    kFeeFax,
    kFeeSubstitution,
    kFeeDoubleCage,
    kFeeSalesCage,
    kFeeGroomingSpace,
    kFeeEndOfRow,
    kFeeCollection,
    kFeeCount
};

// The label a fee carries in the Show Info dialog ("1st Entry" ...); empty
// outside the schedule.
const char* FeeLabel(int fee);
