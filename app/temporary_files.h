#pragma once
// The temporary files a save writes beside the file it replaces:
// ".NAME.XXXXXX" in the same folder, the last six characters letters and
// digits. A save holds an exclusive lock on its temporary file until it has
// been renamed into place, so one that nobody holds was left by a save that
// died half-way, and may go.
#include <string>

// The name pattern for replacing the file called name, as mkstemp takes it.
std::string TemporaryNameTemplate(const std::string& name);

// True when entry is a temporary file name for name; with name empty, for
// any show data file (a name ending in ".rsk").
bool IsTemporaryNameOf(const std::string& entry, const std::string& name);

// Removes the temporary files for name (empty: for every show data file) in
// folder that are regular files of this user that no save holds. Anything
// else, even of the same pattern, stays.
void RemoveStaleTemporaryFiles(const std::string& folder, const std::string& name);

// The partial files of the tool's outputs: "NAME.partXXXXXX" beside NAME,
// held locked by the run that writes them. Those of runs that died are
// removed on the same terms as above.
std::string PartialNameTemplate(const std::string& name);
bool IsPartialNameOf(const std::string& entry, const std::string& name);
void RemoveStalePartialFiles(const std::string& folder, const std::string& name);
