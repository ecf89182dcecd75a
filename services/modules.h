#pragma once

#include <QFunctionPointer>
#include <QString>

namespace numora {

// The program's modules beside it (the help video window, the printer's page drawing), each
// loaded the first time it is needed and kept for the rest of the run. `path` is the module's
// file without its suffix; a module that cannot be loaded is reported on the error output
// under `what` and tried again at the next call.

// For a module that registers what it holds as it loads. True once it is loaded.
bool loadModule(const QString &path, const char *what);

// For a module that hands out what it holds through a C function it exports under `entry`:
// that function, or nullptr when the module cannot be loaded or lacks it.
//   using Create = QWidget *(*)();
//   auto create = reinterpret_cast<Create>(
//       moduleEntry(programFile("numora-video"), "video", "numoraCreateVideoWindow"));
QFunctionPointer moduleEntry(const QString &path, const char *what, const char *entry);

} // namespace numora
