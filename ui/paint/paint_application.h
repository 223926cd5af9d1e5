#pragma once
// Drawing with Qt needs a QGuiApplication even without a window. The
// command-line tool calls this before it makes a PDF device: the first call
// starts one on the offscreen platform and registers the embedded fonts.
// True when the fonts are there to draw with.
bool StartPaintApplication();
