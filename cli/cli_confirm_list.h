#pragma once
// The confirm list of a subcommand, named on the command line as Confirm
// Entry would have filled it: "3,5,9" are positions in the show data file's
// entry list, 1-based, deleted entries counted, in the order given.
#include <string>

class CConfirmList;
class CRoskDoc;

// False with the reason in error when a position is not a number or lies
// outside the entry list.
bool FillConfirmList(const std::string& positions, CRoskDoc& document, CConfirmList& list, std::string& error);
