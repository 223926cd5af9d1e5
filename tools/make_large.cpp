// make_large DIR [--seed N] [--cent-fees]: the large files of the
// benchmarks. A master data file "rosk.cdm" of 200,000 cats and 100,000
// people, and a show "large.rsk" of 10,000 entries with 5,000 people (with
// fees in odd cents when asked).
#include "tools/generated_files.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, "make_large", LargeMasterSpec(), LargeShowSpec(), "large.rsk");
}
