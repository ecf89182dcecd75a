#pragma once

#include <QPalette>

namespace numora {

// The colours of the program's windows: light, as their pictures and white boxes are drawn,
// with dark text, whatever colours the desktop's theme gives other programs. Every role is
// set, so each control of a window draws its text in a colour made for the background it
// stands on; message boxes, menus, tips and the file dialog, windows of their own, keep the
// desktop's colours.
QPalette designPalette();

} // namespace numora
