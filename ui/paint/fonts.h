#pragma once
// Registers the faces embedded in the program with Qt's font database.
bool RegisterEmbeddedFonts();
