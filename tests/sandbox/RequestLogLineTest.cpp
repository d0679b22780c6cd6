/*
 * Checks RequestLogLine::cleaned, which escapes characters that would break or alter a terminal
 * line and cuts long text to kLongest places ending in three dots.
 */
#include "sandbox/core/RequestLogLine.h"

#include <gtest/gtest.h>

TEST(RequestLogLine, EscapesWhatWouldBreakTheLine)
{
    struct Case
    {
        QString line;
        QString shown;
    };
    for (const Case& c : {
             Case{QStringLiteral("GET /img/a.png 200"), QStringLiteral("GET /img/a.png 200")},
             Case{QStringLiteral("a\nb\r\tc"), QStringLiteral("a\\x0ab\\x0d\\x09c")},
             Case{QStringLiteral("\x1b[2K\x7f"), QStringLiteral("\\x1b[2K\\x7f")},
             Case{QStringLiteral("a\u0085b\u2028c\u2029"), QStringLiteral("a\\x85b\\u2028c\\u2029")},
             Case{QStringLiteral("refused: 签名错误"), QStringLiteral("refused: 签名错误")},
         }) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(RequestLogLine::cleaned(c.line), c.shown);
    }
}

TEST(RequestLogLine, CutsLongLinesAtTheLimitAndNeverInsideACharacter)
{
    const QString exact(RequestLogLine::kLongest, u'a');
    EXPECT_EQ(RequestLogLine::cleaned(exact), exact);

    const QString cut = RequestLogLine::cleaned(QString(10 * 1024 * 1024, u'a'));
    EXPECT_EQ(cut.size(), RequestLogLine::kLongest);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("...")));

    // Escapes count towards the limit.
    EXPECT_LE(RequestLogLine::cleaned(QString(RequestLogLine::kLongest, u'\n')).size(),
              RequestLogLine::kLongest);

    // A character outside the basic plane takes two places; the cut must not halve it.
    const QString emoji = QStringLiteral("\U0001F600");
    // Before the dots there is room for kLongest - 3 places. With kLongest - 5 letters two places
    // remain, so one emoji fits; with kLongest - 4 only one remains, so the emoji is dropped whole
    // and the line comes out shorter.
    for (const qsizetype padding : {RequestLogLine::kLongest - 5, RequestLogLine::kLongest - 4}) {
        const QString shown = RequestLogLine::cleaned(QString(padding, u'a') + emoji + emoji + emoji);
        SCOPED_TRACE(padding);
        EXPECT_LE(shown.size(), RequestLogLine::kLongest);
        // chopped(3) removes the three dots, leaving the last character kept.
        EXPECT_FALSE(shown.chopped(3).back().isHighSurrogate());
    }
}
