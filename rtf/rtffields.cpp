/*
 * Pulls a link target out of a field instruction. The text after the HYPERLINK word is split into
 * arguments, each either quoted or ended by a space. The first argument that is not a switch
 * becomes the address, and the bookmark of a \l switch is put after it with "#".
 */
#include "rtffields.h"

#include <QStringList>

namespace numora::rtf {

QString hyperlinkTarget(const QString &instruction)
{
    const QString inst = instruction.trimmed();
    if (!inst.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return {};
    QStringList args;
    // Index 9 is just past "HYPERLINK", which has nine letters; the check above made sure the
    // trimmed text starts with it.
    qsizetype i = 9;
    while (i < inst.size()) {
        while (i < inst.size() && inst.at(i).isSpace())
            ++i;
        if (i >= inst.size())
            break;
        QString arg;
        if (inst.at(i) == u'"') {
            // A quote that is never closed takes the rest of the instruction as its argument and
            // ends the loop.
            const qsizetype end = inst.indexOf(u'"', i + 1);
            arg = inst.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? inst.size() : end + 1;
        } else {
            const qsizetype begin = i;
            while (i < inst.size() && !inst.at(i).isSpace())
                ++i;
            arg = inst.mid(begin, i - begin);
        }
        args.append(arg);
    }
    QString url;
    QString location;
    for (qsizetype k = 0; k < args.size(); ++k) {
        const QString &arg = args.at(k);
        if (arg.size() == 2 && arg.at(0) == u'\\') {
            const QChar sw = arg.at(1).toLower();
            // \l, \o and \t take the next argument as their value, so it is used up here and never
            // taken for the address; any other switch, or one of these with no argument after it,
            // is skipped on its own.
            if ((sw == u'l' || sw == u'o' || sw == u't') && k + 1 < args.size()) {
                if (sw == u'l')
                    location = args.at(k + 1);
                ++k;
            }
        } else if (url.isEmpty()) {
            url = arg;
        }
    }
    // For example, HYPERLINK "doc.rtf" \l "part2" gives "doc.rtf#part2".
    if (!location.isEmpty())
        url += u'#' + location;
    return url;
}

} // namespace numora::rtf
