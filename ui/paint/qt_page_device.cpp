/*
 * Keeps the first failure for good: once begin, a page turn or end fails, StartPage does nothing
 * more and Finish returns false.
 */
#include "ui/paint/qt_page_device.h"

#include <utility>

CQtPageDevice::CQtPageDevice(QPagedPaintDevice& device, CDeviceCaps caps)
    : m_device(device), m_caps(std::move(caps)), m_canvas(m_painter, device) {}

CQtPageDevice::~CQtPageDevice() { Finish(); }

void CQtPageDevice::StartPage() {
    if (m_failed || m_finished) return;
    if (m_pages == 0) {
        if (!m_painter.begin(&m_device)) {
            m_failed = true;
            return;
        }
    } else if (!m_device.newPage()) {
        m_failed = true;
        return;
    }
    ++m_pages;
}

bool CQtPageDevice::Finish() {
    if (m_finished) return !m_failed;
    if (m_pages == 0 && !m_failed) StartPage();
    // A failed newPage leaves the painter active, so it is still ended here.
    if (m_painter.isActive() && !m_painter.end()) m_failed = true;
    m_finished = true;
    return !m_failed;
}
