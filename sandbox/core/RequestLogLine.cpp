/*
 * Copies a line character by character, escaping those that would break it, and cuts the result to
 * kLongest characters, ending it with "..." when cut.
 */
#include "sandbox/core/RequestLogLine.h"

namespace RequestLogLine {

namespace {
const QString kCut = QStringLiteral("...");

// Line and paragraph separators break lines in some viewers too.
bool breaksTheLine(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString escaped(QChar c)
{
    return c.unicode() < 0x100 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                               : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
}
} // namespace

QString cleaned(const QString& line)
{
    QString shown;
    for (const QChar c : line) {
        // Stops once the copy is past kLongest, so a huge line costs only about that much work; an
        // escape adds several characters at once.
        if (shown.size() > kLongest)
            break;
        if (breaksTheLine(c))
            shown += escaped(c);
        else
            shown += c;
    }
    if (shown.size() <= kLongest)
        return shown;
    // E.g. 600 characters shown are cut to 509 and the three dots make 512; a high surrogate left
    // alone at the end is dropped so no half pair is written.
    shown.truncate(kLongest - kCut.size());
    if (shown.back().isHighSurrogate())
        shown.chop(1);
    return shown + kCut;
}

} // namespace RequestLogLine
