#pragma once
// The papers the program prints on, for the PDF writer and the recording
// device: letter, legal and 12-inch fanfold for labels, all 8.5 inches wide,
// and A4 for the judge's books of clubs that print on it.
#include <string>

#include "platform/print_device.h"

enum class EPaper { Letter, Legal, Fanfold12, A4 };

// "letter", "legal", "fanfold12" or "a4"; false for any other name.
bool PaperFromName(const std::string& name, EPaper& paper);
const char* PaperName(EPaper paper);

// The whole sheet printable at dpi dots per inch: no offsets, printable
// height the full height; the device name is left to the device.
CDeviceCaps PaperCaps(EPaper paper, int dpi);
