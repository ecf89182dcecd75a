#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

namespace numora {

namespace {

QString &chosenFolder()
{
    static QString folder;
    return folder;
}

// The suffix of Qt's translation files for a language; none for English, which Qt speaks.
QString fileLanguage(Language language)
{
    switch (language) {
    case French: return QStringLiteral("fr");
    case German: return QStringLiteral("de");
    case Italian: return QStringLiteral("it");
    case Spanish: return QStringLiteral("es");
    default: return {};
    }
}

QStringList translationsFolders()
{
    if (!chosenFolder().isEmpty())
        return {chosenFolder()};
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

} // namespace

void setQtTranslationsFolder(const QString &folder) { chosenFolder() = folder; }

void applyQtTexts(Language language)
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return;
    // One translator, owned by the application, in place while a language other than English
    // is in force.
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const QString code = fileLanguage(language);
    if (code.isEmpty())
        return;
    auto *translator = new QTranslator(app);
    for (const QString &folder : translationsFolders()) {
        if (translator->load(QStringLiteral("qtbase_") + code, folder)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return;
        }
    }
    delete translator;
}

} // namespace numora
