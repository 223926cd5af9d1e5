#pragma once
// Report kinds: the menu command sets one, and it decides which page
// routine runs. Confirmations are the default, restored at the end of every
// job. The numbers are the program's own kind numbers.
enum class EReportKind {
    Confirmations = 1,
    Benching = 2,
    CatalogFull = 3,
    CatalogMaster = 4,
    CheckinLabels = 5,
    Lists = 6,  // the address list or the exhibitor list, by the list variant
    FundsByEntry = 7,
    FundsByExhibitor = 8,
    Summary = 10,
    BenchingLabels = 12,
    CheckinSheets = 13,
    EntryForm = 14,
    JudgesBook = 15,
    AbsenteeList = 16,  // absentees, withdrawals, transfers and late entries by ring
};

inline constexpr EReportKind kDefaultReportKind = EReportKind::Confirmations;
