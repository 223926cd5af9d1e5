#pragma once
// Writes generated data as the program's files. The trailers' time of
// writing comes from a fixed clock, so one seed gives the same bytes.
#include <cstdint>
#include <string>

#include "model/catalog_order.h"
#include "tools/generator.h"

class CCatList;
class CPeople;
class CShow;

// The master data file, scrambled with the built-in key.
bool WriteMasterDataFile(const std::string& path, CPeople& people, CCatList& cats, const CShowDate& written,
                         std::string& reason);
bool WriteShowDataFile(const std::string& path, const CShow& show, CPeople& people, CCatList& entries,
                       const CShowDate& written, std::string& reason);

// Generates master data and a show drawn from it, both dated three days
// before the show, and writes the two files.
bool WriteGeneratedFiles(std::uint64_t seed, const CMasterSpec& masterSpec, const CShowSpec& showSpec,
                         const std::string& masterPath, const std::string& showPath, std::string& reason);

// The command line of a generator program: "DIR [--seed N] [--cent-fees]".
// Writes "rosk.cdm" and the show file of the given name into DIR; with
// --cent-fees the show's fees have odd cents.
int GeneratorMain(int argc, char** argv, const char* program, const CMasterSpec& masterSpec, const CShowSpec& showSpec,
                  const char* showFileName);

// Generators keep no text log: the master format's notes on converted color
// classes would otherwise land in the current folder.
void SilenceTextLog();
