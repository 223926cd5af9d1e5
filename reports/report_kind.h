#pragma once
// Report kinds: the menu command sets one, and it decides which page
// routine runs. Kind 1 is the default, restored at the end of every job.
inline constexpr int kReportConfirmations = 1;
inline constexpr int kReportBenching = 2;
inline constexpr int kReportCatalogFull = 3;
inline constexpr int kReportCatalogMaster = 4;
inline constexpr int kReportCheckinLabels = 5;
inline constexpr int kReportLists = 6;  // variant 1 address list, 0 exhibitor list
inline constexpr int kReportFundsByEntry = 7;
inline constexpr int kReportFundsByExhibitor = 8;
inline constexpr int kReportSummary = 10;
inline constexpr int kReportBenchingLabels = 12;
inline constexpr int kReportCheckinSheets = 13;
inline constexpr int kReportEntryForm = 14;

inline constexpr int kDefaultReportKind = kReportConfirmations;
