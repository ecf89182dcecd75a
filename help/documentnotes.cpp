#include "help/documentnotes.h"

#include "language/language.h"

#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>

namespace numora {

namespace {

// Follows the fault in the note above a document read in part.
constexpr PerLanguage<const char *> kReadablePart{{
    "The part that could be read is shown below.",
    "La partie qui a pu être lue est affichée ci-dessous.",
    "Der lesbare Teil wird unten angezeigt.",
    "Di seguito è mostrata la parte che è stato possibile leggere.",
    "A continuación se muestra la parte que se ha podido leer.",
}};

} // namespace

QString documentFault(const QString &path, const rtf::ReadResult &result, Language language)
{
    return rtf::faultMessage(path, result, language);
}

QString damagedDocumentNote(const QString &path, const rtf::ReadResult &result, Language language)
{
    return documentFault(path, result, language) + QLatin1Char(' ') + QString::fromUtf8(kReadablePart.of(language));
}

void replaceDocument(QTextEdit *box, QTextDocument *doc)
{
    const QPointer<QTextDocument> old = box->document();
    if (old == doc)
        return;
    // The box deletes the document it was built with itself; those it was given stay with
    // their parent, which is the box, until it closes.
    box->setDocument(doc);
    if (old && old->parent() == box)
        delete old;
}

} // namespace numora
