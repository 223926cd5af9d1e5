/*
 * Puts Qt's PDF device, offscreen image and settings store behind the interfaces the commands work
 * with. A command calls StartPainting first and stops if it fails, then opens a PDF or image,
 * draws through the reference that object lends, and ends with Finish or SavePng. The opened
 * object owns its device or surface, so that reference is good only while the object lives.
 */
#include "cli/draw/cli_qt_services.h"

#include <QString>

#include "ui/paint/image_surface.h"
#include "ui/paint/paint_application.h"
#include "ui/paint/pdf_device.h"
#include "ui/qt_settings_store.h"

namespace {
class CQtPdf : public CCliPdf {
public:
    CQtPdf(const std::string& path, int dpi, EPaper paper) : m_device(path, dpi, paper) {}
    CPrintDevice& Device() override { return m_device; }
    bool Finish() override { return m_device.Finish(); }

private:
    CPdfDevice m_device;
};

class CQtImage : public CCliImage {
public:
    CQtImage(int width, int height) : m_surface(width, height) {}
    CWindowSurface& Surface() override { return m_surface; }
    bool SavePng(const std::string& path) override {
        // The format is named because the path may be a temporary one, whose ending need not tell
        // Qt it is a PNG.
        return m_surface.Image().save(QString::fromLocal8Bit(path.c_str()), "PNG");
    }

private:
    CImageSurface m_surface;
};
}  // namespace

bool CCliQtServices::StartPainting() { return StartPaintApplication(); }

std::unique_ptr<CCliPdf> CCliQtServices::OpenPdf(const std::string& path, int dpi, EPaper paper) {
    return std::make_unique<CQtPdf>(path, dpi, paper);
}

std::unique_ptr<CCliImage> CCliQtServices::OpenImage(int width, int height) {
    return std::make_unique<CQtImage>(width, height);
}

std::unique_ptr<CSettingsStore> CCliQtServices::ProgramSettings() { return std::make_unique<CQtSettingsStore>(); }
