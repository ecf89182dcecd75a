// A module for the tests of the module loading: one exported entry.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int numoraTestModuleAnswer() { return 42; }
