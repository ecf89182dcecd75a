#pragma once

#include "services/fonts.h"
#include "services/geometry.h"

#include <QFont>
#include <QString>

#include <optional>

class QPushButton;
class QWidget;

namespace numora {

class PictureLabel;

// A window as designed: its caption, its icon (a name from iconNames(); none when empty), its
// fixed client size in twips and its font (the window system's when none).
struct WindowDesign
{
    QString title;
    QString icon{};
    int clientWidth = 0;
    int clientHeight = 0;
    std::optional<QFont> font = controlFont();
};

// Gives a window its designed caption, icon, client size and font.
//   setUpWindow(this, {.title = "Odds of lotteries", .clientWidth = 5430, .clientHeight = 3270});
void setUpWindow(QWidget *window, const WindowDesign &design);

// A window's background picture (a name from pictureNames()) at its top left corner and its own
// size, named "background"; made before the controls, it lies behind them.
PictureLabel *createBackground(QWidget *window, const QString &picture);

// A push button with its control name and caption at its designed place.
QPushButton *createButton(QWidget *parent, const char *name, const QString &caption, const TwipsRect &place);

} // namespace numora
