/*
 * Builds windows from their designs. setUpWindow applies the caption, an icon when one is named,
 * the client size in twips and a font when one is given. createBackground and createButton make
 * child widgets of the window they are given, so Qt deletes them with that parent.
 */
#include "services/windowsetup.h"

#include "assets/pictures.h"
#include "services/controls.h"

#include <QPushButton>

namespace numora {

void setUpWindow(QWidget *window, const WindowDesign &design)
{
    window->setWindowTitle(design.title);
    // An empty icon name leaves the window's icon unchanged.
    if (!design.icon.isEmpty())
        window->setWindowIcon(icon(design.icon));
    setClientSizeTwips(window, design.clientWidth, design.clientHeight);
    if (design.font)
        window->setFont(*design.font);
}

PictureLabel *createBackground(QWidget *window, const QString &picture)
{
    auto *background = new PictureLabel(window);
    background->setObjectName(QStringLiteral("background"));
    background->setPicture(picture);
    // The label's size comes from the picture, not the window, so a window larger than its picture
    // shows uncovered space to the right and below.
    background->setGeometry(QRect(QPoint(0, 0), pictureSize(picture)));
    return background;
}

QPushButton *createButton(QWidget *parent, const char *name, const QString &caption, const TwipsRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    placeTwips(button, place);
    return button;
}

} // namespace numora
