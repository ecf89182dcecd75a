#include "services/modules.h"

#include <QLibrary>

#include <map>
#include <memory>

namespace numora {

namespace {

// The modules by path; a library stays loaded until the program ends.
QLibrary &library(const QString &path)
{
    static std::map<QString, std::unique_ptr<QLibrary>> modules;
    std::unique_ptr<QLibrary> &module = modules[path];
    if (!module)
        module = std::make_unique<QLibrary>();
    // A library that failed to load does not look for its file again by itself: until it is
    // loaded, each call names the file anew.
    if (!module->isLoaded())
        module->setFileName(path);
    return *module;
}

void warn(const char *what, const QLibrary &module)
{
    qWarning("numora: the %s module could not be loaded: %s", what, qPrintable(module.errorString()));
}

} // namespace

bool loadModule(const QString &path, const char *what)
{
    QLibrary &module = library(path);
    if (module.isLoaded() || module.load())
        return true;
    warn(what, module);
    return false;
}

QFunctionPointer moduleEntry(const QString &path, const char *what, const char *entry)
{
    QLibrary &module = library(path);
    if (!module.isLoaded())
        module.load();
    if (const QFunctionPointer function = module.resolve(entry))
        return function;
    warn(what, module);
    return nullptr;
}

} // namespace numora
