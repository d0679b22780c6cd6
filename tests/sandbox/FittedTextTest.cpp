#include "sandbox/images/FittedText.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

// A text keeps the size it was designed at while it fits, uses a tall box's spare lines before
// shrinking, and shrinks until it is whole when the box has no room for another line.
TEST(FittedText, KeepsItsSizeWrapsOrShrinksToStayWhole)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(40);
    const QString slogan = QStringLiteral("天天领券 省钱又返利");
    struct Case
    {
        const char* name;
        QString text;
        QRectF box;
        bool keepsSize;
        int lines;
    };
    const Case cases[] = {
        {"fits", QStringLiteral("省钱"), QRectF(10, 20, 400, 60), true, 1},
        {"tall box", slogan, QRectF(10, 20, 300, 200), true, 2},
        {"one line only", slogan, QRectF(10, 20, 300, 60), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedText fitted(c.text, font, c.box, Qt::AlignLeft | Qt::AlignVCenter);
        const QRectF bounds = fitted.bounds();
        EXPECT_LE(bounds.width(), c.box.width());
        EXPECT_LE(bounds.height(), c.box.height());
        EXPECT_EQ(fitted.font().pixelSize() == 40, c.keepsSize) << fitted.font().pixelSize();
        EXPECT_EQ(qRound(bounds.height() / QFontMetricsF(fitted.font()).lineSpacing()), c.lines);
    }
}
