/*
 * Chooses where a file is saved. The real dialog goes to QFileDialog, while the scripted one
 * records each request and answers from a queue; saveDialogs() returns whichever is installed.
 */
#include "services/savedialogs.h"

#include "services/service.h"

#include <QFileDialog>

namespace numora {

namespace {

Service<SaveDialogs, DesktopSaveDialogs> g_saveDialogs;

} // namespace

QString DesktopSaveDialogs::askSavePath(QWidget *parent, const QString &caption, const QString &offered,
                                        const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, offered, filter);
}

QString ScriptedSaveDialogs::askSavePath(QWidget *, const QString &caption, const QString &offered,
                                         const QString &filter)
{
    // The request is recorded before answering, even when the queue is empty.
    m_asked.append({caption, offered, filter});
    // An empty queue answers "", which callers read as a cancel.
    if (m_paths.empty())
        return {};
    QString path = m_paths.front();
    m_paths.pop_front();
    return path;
}

SaveDialogs &saveDialogs() { return g_saveDialogs.get(); }

void setSaveDialogs(SaveDialogs *dialogs) { g_saveDialogs.install(dialogs); }

} // namespace numora
