#pragma once
// A push button the program draws itself (DrawPushButton), in the font and
// size the dialog gives it. It tabs, clicks and takes its "&" shortcut as
// any Qt push button.
#include <QPushButton>
#include <optional>
#include <string>

#include "platform/canvas.h"

class CQtPushButton : public QPushButton {
    Q_OBJECT
public:
    // Without a font the button stays blank.
    CQtPushButton(const std::string& caption, int textHeight, const std::optional<CFontSpec>& font, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_caption;
    int m_textHeight;
    std::optional<CFontSpec> m_font;
};
