#pragma once
// Qt for the commands of showrite-cli-draw: the PDF device, the offscreen
// image, the embedded fonts and the window program's settings file.
#include "cli/cli_qt.h"

class CCliQtServices : public CCliQt {
public:
    bool StartPainting() override;
    std::unique_ptr<CCliPdf> OpenPdf(const std::string& path, int dpi, EPaper paper) override;
    std::unique_ptr<CCliImage> OpenImage(int width, int height) override;
    std::unique_ptr<CSettingsStore> ProgramSettings() override;
};
