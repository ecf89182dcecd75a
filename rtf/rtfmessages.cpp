/*
 * Turns a ReadResult into the text shown to the user, in one of five languages. kFaults holds, for
 * each language, one format string for each ReadError after None, in the enum's order, so a code's
 * text sits at index code minus one. faultCount takes its size from TooLong, the last enumerator.
 * faultMessage picks the language's row and fills %1 with the file's path in the platform's
 * separator style. Where the text has a %2, it fills that with a byte offset or with the file size
 * limit.
 */
#include "rtfreader.h"

#include <QDir>

#include <array>

namespace numora::rtf {

namespace {

// One text per ReadError but None, in its order.
constexpr int faultCount = int(ReadError::TooLong);

// %1 the file's full path, %2 a byte offset or, for TooLarge, the largest size in MB.
constexpr engine::PerLanguage<std::array<const char *, faultCount>> kFaults{{
    {
        "The file \"%1\" was not found.",
        "\"%1\" is a folder, not a document.",
        "You are not allowed to read the file \"%1\".",
        "The file \"%1\" could not be read.",
        "The file \"%1\" is too large to be a document (at most %2 MB).",
        "The file \"%1\" is empty.",
        "The file \"%1\" is not an RTF document.",
        "The file \"%1\" is damaged: it ends before all its groups are closed, so it may be cut short.",
        "The file \"%1\" is damaged: the closing brace at byte %2 has no opening brace.",
        "The file \"%1\" is damaged: its groups are nested too deeply at byte %2; the deeper part is left out.",
        "The file \"%1\" is damaged: a picture at byte %2 could not be decoded.",
        "The file \"%1\" is longer than the program can show; the rest is left out.",
    },
    {
        "Le fichier « %1 » est introuvable.",
        "« %1 » est un dossier, pas un document.",
        "Vous n’avez pas l’autorisation de lire le fichier « %1 ».",
        "Le fichier « %1 » n’a pas pu être lu.",
        "Le fichier « %1 » est trop volumineux pour être un document (%2 Mo au maximum).",
        "Le fichier « %1 » est vide.",
        "Le fichier « %1 » n’est pas un document RTF.",
        "Le fichier « %1 » est endommagé : il se termine avant que tous ses groupes soient fermés et est peut-être "
        "tronqué.",
        "Le fichier « %1 » est endommagé : l’accolade fermante à l’octet %2 n’a pas d’accolade ouvrante.",
        "Le fichier « %1 » est endommagé : ses groupes sont imbriqués trop profondément à l’octet %2 ; la partie la "
        "plus profonde est omise.",
        "Le fichier « %1 » est endommagé : une image à l’octet %2 n’a pas pu être décodée.",
        "Le fichier « %1 » est plus long que ce que le programme peut afficher ; la suite est omise.",
    },
    {
        "Die Datei „%1“ wurde nicht gefunden.",
        "„%1“ ist ein Ordner, kein Dokument.",
        "Sie haben keine Berechtigung, die Datei „%1“ zu lesen.",
        "Die Datei „%1“ konnte nicht gelesen werden.",
        "Die Datei „%1“ ist zu groß für ein Dokument (höchstens %2 MB).",
        "Die Datei „%1“ ist leer.",
        "Die Datei „%1“ ist kein RTF-Dokument.",
        "Die Datei „%1“ ist beschädigt: Sie endet, bevor alle ihre Gruppen geschlossen sind, und ist vielleicht "
        "unvollständig.",
        "Die Datei „%1“ ist beschädigt: Zur schließenden Klammer bei Byte %2 fehlt die öffnende.",
        "Die Datei „%1“ ist beschädigt: Ihre Gruppen sind bei Byte %2 zu tief verschachtelt; der tiefere Teil wird "
        "ausgelassen.",
        "Die Datei „%1“ ist beschädigt: Ein Bild bei Byte %2 konnte nicht dekodiert werden.",
        "Die Datei „%1“ ist länger, als das Programm anzeigen kann; der Rest wird ausgelassen.",
    },
    {
        "Il file «%1» non è stato trovato.",
        "«%1» è una cartella, non un documento.",
        "Non si dispone dell’autorizzazione per leggere il file «%1».",
        "Non è stato possibile leggere il file «%1».",
        "Il file «%1» è troppo grande per essere un documento (al massimo %2 MB).",
        "Il file «%1» è vuoto.",
        "Il file «%1» non è un documento RTF.",
        "Il file «%1» è danneggiato: termina prima che tutti i suoi gruppi siano chiusi, quindi potrebbe essere "
        "incompleto.",
        "Il file «%1» è danneggiato: la parentesi graffa di chiusura al byte %2 non ha una parentesi di apertura.",
        "Il file «%1» è danneggiato: i suoi gruppi sono annidati troppo in profondità al byte %2; la parte più interna "
        "viene tralasciata.",
        "Il file «%1» è danneggiato: non è stato possibile decodificare un’immagine al byte %2.",
        "Il file «%1» è più lungo di quanto il programma possa mostrare; il resto viene tralasciato.",
    },
    {
        "No se ha encontrado el archivo «%1».",
        "«%1» es una carpeta, no un documento.",
        "No tiene permiso para leer el archivo «%1».",
        "No se ha podido leer el archivo «%1».",
        "El archivo «%1» es demasiado grande para ser un documento (como máximo %2 MB).",
        "El archivo «%1» está vacío.",
        "El archivo «%1» no es un documento RTF.",
        "El archivo «%1» está dañado: termina antes de que se cierren todos sus grupos, por lo que puede estar "
        "incompleto.",
        "El archivo «%1» está dañado: la llave de cierre del byte %2 no tiene llave de apertura.",
        "El archivo «%1» está dañado: sus grupos están anidados a demasiada profundidad en el byte %2; se omite la "
        "parte más profunda.",
        "El archivo «%1» está dañado: no se ha podido descodificar una imagen en el byte %2.",
        "El archivo «%1» es más largo de lo que el programa puede mostrar; se omite el resto.",
    },
}};

} // namespace

// The message comes from result.code and result.position only; result.error, the English detail,
// is not used. Any result is accepted, including one without a fault.
QString faultMessage(const QString &path, const ReadResult &result, engine::Language language)
{
    // A result without a fault reads as a missing file, which is what an empty document shows.
    const ReadError code = result.code == ReadError::None ? ReadError::FileMissing : result.code;
    // The index is the code less one because None has no text: FileMissing (1) takes entry 0, and
    // StrayBrace (9) takes entry 8, the closing-brace text. Each language's array has faultCount
    // entries, so every code from FileMissing to TooLong has a text.
    const QString text = QString::fromUtf8(kFaults.of(language)[int(code) - 1]);
    // QDir::toNativeSeparators turns forward slashes into backslashes on Windows and leaves the
    // path as it is elsewhere.
    const QString shownPath = QDir::toNativeSeparators(path);
    // One pass over the text, so that a path holding "%2" stays as it is.
    const qint64 second = code == ReadError::FileTooLarge ? maxFileSize / (1024 * 1024) : result.position;
    // Texts without %2 get the one-argument form, so the second value is passed only where the
    // text has a place for it. For FileTooLarge the value is the limit, not an offset: 64 × 1024 ×
    // 1024 bytes divided by 1024 × 1024 gives 64, shown as "at most 64 MB". For StrayBrace at byte
    // 1200 the text reads "at byte 1200". For CutShort the position is the file's size.
    if (text.contains(QLatin1String("%2")))
        return text.arg(shownPath, QString::number(second));
    return text.arg(shownPath);
}

} // namespace numora::rtf
