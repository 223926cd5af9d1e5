#pragma once
// Registers the faces embedded in the program with Qt's font database.
// Needs a QGuiApplication; true once every embedded face is registered.
bool RegisterEmbeddedFonts();
