#pragma once
// What the commands that need Qt take from the tool that has it,
// showrite-cli-draw (cli/draw/): the commands themselves include no Qt, so
// showrite-cli, which runs the others, loads no Qt library.
#include <memory>
#include <string>

#include "platform/paper.h"

class CPrintDevice;
class CSettingsStore;
class CWindowSurface;

// A PDF file being drawn.
class CCliPdf {
public:
    virtual ~CCliPdf() = default;
    virtual CPrintDevice& Device() = 0;
    // Ends the document; false when the file could not be written whole.
    virtual bool Finish() = 0;
};

// An image drawn offscreen as the window would show it.
class CCliImage {
public:
    virtual ~CCliImage() = default;
    virtual CWindowSurface& Surface() = 0;
    // False when the PNG file could not be written.
    virtual bool SavePng(const std::string& path) = 0;
};

class CCliQt {
public:
    virtual ~CCliQt() = default;
    // Starts Qt's drawing without a window and registers the embedded fonts;
    // false when the fonts are not there to draw with. Called before any
    // PDF or image is made.
    virtual bool StartPainting() = 0;
    // A PDF at path, the whole sheet of the paper the page, at dpi.
    virtual std::unique_ptr<CCliPdf> OpenPdf(const std::string& path, int dpi, EPaper paper) = 0;
    virtual std::unique_ptr<CCliImage> OpenImage(int width, int height) = 0;
    // The window program's own settings file.
    virtual std::unique_ptr<CSettingsStore> ProgramSettings() = 0;
};
