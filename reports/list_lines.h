#pragma once
// A person's lines of the exhibitor list and of the address list: the
// name, region and state (the address list: the full address) followed by
// dots and the catalog numbers of the person's entries, on one line when
// it fits and on two when not.
class CExhibitorGroups;
class CPerson;
class CReportFrame;

// The two lists of report kind 6, by the frame's variant flag.
enum class EListVariant { Exhibitors = 0, Addresses = 1 };

// The column the dots and numbers end in.
inline constexpr int kExhibitorListWidth = 86;
inline constexpr int kAddressListWidth = 90;

// Builds the person's lines into the frame's work line and second line and
// gives how many lines they take: one for the work line, one more for a
// second line, and one more for the blank line that separates names of
// another initial from the previous person's (whose line the work line
// still holds). 0, building nothing, for a person listed already or not an
// exhibitor, or whose group has no entry. With mark, the owners of the
// group's entries are marked as listed and a group without a first entry
// is warned about.
int ListLines(CReportFrame& frame, CExhibitorGroups& groups, CPerson& person, bool mark, EListVariant variant);

// Size 10 with lines of 99/720 inch, as the lists and the funds by
// exhibitor print.
void UseListSize(CReportFrame& frame);
