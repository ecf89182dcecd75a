/*
 * Reads an RTF file from disk into a text document. It first checks that the path exists, is not a
 * folder and is within the size limit. It then reads the bytes in chunks, hands them to read(),
 * and puts the file's name in front of any error text. Each failure found before parsing leaves
 * the cleared document empty and reports position -1.
 */
#include "rtfreader.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <algorithm>

namespace numora::rtf {

namespace {

// Builds a result for a file that could not be read at all, as opposed to one read with damage, so
// damaged is always false here.
ReadResult failure(ReadError code, qsizetype position, const QString &reason)
{
    return ReadResult{.ok = false, .damaged = false, .code = code, .error = reason, .position = position};
}

// Why a file that is there could not be read.
ReadError unreadable(const QFileInfo &info, const QFile &file)
{
    if (file.error() == QFileDevice::PermissionsError || !info.isReadable())
        return ReadError::NotAllowed;
    return ReadError::FileUnreadable;
}

} // namespace

ReadResult readFile(const QString &path, QTextDocument &doc)
{
    // The document is cleared before any check, so each early return below leaves it empty.
    doc.clear();
    const QFileInfo info(path);
    // Falls back to the whole path when it has no file-name part.
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    if (!info.exists())
        return failure(ReadError::FileMissing, -1, QStringLiteral("The file \"%1\" was not found.").arg(path));
    if (info.isDir())
        return failure(ReadError::Folder, -1, QStringLiteral("\"%1\" is a folder, not a document.").arg(path));
    if (info.size() > maxFileSize)
        return failure(ReadError::FileTooLarge, -1,
                       QStringLiteral("The file \"%1\" is too large to be a document (%2 MB; at most %3 MB).")
                           .arg(path)
                           .arg((info.size() + 1024 * 1024 - 1) / (1024 * 1024)) // rounded up: more than the limit
                           .arg(maxFileSize / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(unreadable(info, file), -1,
                       QStringLiteral("The file \"%1\" could not be read: %2").arg(path, file.errorString()));
    // Read as far as the file goes, at most one byte past the limit: a buffer of the limit's
    // size for every document would make the allocator keep that much memory around.
    QByteArray bytes;
    // Reserves the reported size, clamped to the limit, plus one byte: that extra byte is what
    // shows a file to be oversized.
    bytes.reserve(std::clamp<qint64>(file.size(), 0, maxFileSize) + 1);
    while (bytes.size() <= maxFileSize) {
        // Asks for at most 1 MiB at a time, and never more than one byte past the limit in total.
        // An empty chunk means end of file or an error, and the check below tells the two apart.
        const QByteArray chunk = file.read(std::min<qint64>(qint64(1) << 20, maxFileSize + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError)
        return failure(unreadable(info, file), -1,
                       QStringLiteral("The file \"%1\" could not be read: %2").arg(path, file.errorString()));
    // This catches a file whose size reported above was smaller than what could actually be read.
    if (bytes.size() > maxFileSize)
        return failure(ReadError::FileTooLarge, -1,
                       QStringLiteral("The file \"%1\" is too large to be a document.").arg(path));
    ReadResult result = read(bytes, doc);
    // The reader's own message is kept and follows the file name; a result that is both not ok and
    // damaged gets the "could not be shown" wording.
    if (!result.ok)
        result.error = QStringLiteral("The file \"%1\" could not be shown. %2").arg(name, result.error);
    else if (result.damaged)
        result.error = QStringLiteral("The file \"%1\" is damaged. %2").arg(name, result.error);
    return result;
}

} // namespace numora::rtf
