#pragma once
// A window surface on an image: the form drawn offscreen, as the window
// would show it, without a window.
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/window_client.h"
#include "ui/paint/qt_canvas.h"

class CImageSurface : public CWindowSurface {
public:
    CImageSurface(int width, int height);
    ~CImageSurface() override;

    CCanvas& BeginDraw() override;
    void EndDraw() override;

    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
    int m_depth = 0;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<CQtCanvas> m_canvas;
};
