// make_demo DIR [--seed N]: the demo work folder. A master data file
// "rosk.cdm" with judges, a few hundred exhibitors and their cats of every
// breed, and a show "demo.rsk" of a few dozen entries drawn from it.
#include "tools/generated_files.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, "make_demo", CMasterSpec{}, CShowSpec{}, "demo.rsk");
}
