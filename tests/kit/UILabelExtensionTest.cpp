/*
 * Checks the UILabel::labelWithTitle overloads. Each makes a child QLabel with the given text,
 * colour and font, where the font is given as a pixel size or as a QFont. Each label gets word
 * wrap and is sized to fit its text. Without an alignment argument the label is centred.
 */
#include "kit/UILabelExtension.h"

#include "platform/ui/Font.h"
#include "support/AppTest.h"

#include <QLabel>

class UILabelExtensionTest : public AppTest
{
};

TEST_F(UILabelExtensionTest, LabelsFitTheirTextCentredUnlessTold)
{
    QWidget parent;
    QLabel* centred = UILabel::labelWithTitle(QStringLiteral("已抢光"), Qt::red, 14, &parent);
    EXPECT_EQ(centred->parentWidget(), &parent);
    EXPECT_EQ(centred->text(), QStringLiteral("已抢光"));
    EXPECT_EQ(centred->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(centred->font().pixelSize(), 14);
    EXPECT_EQ(centred->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(centred->wordWrap());
    const QFontMetrics metrics(centred->font());
    // The fitted width is at least the text's advance and less than 4 points more, so the label
    // hugs its text.
    EXPECT_GE(centred->width(), metrics.horizontalAdvance(QStringLiteral("已抢光")));
    EXPECT_LT(centred->width(), metrics.horizontalAdvance(QStringLiteral("已抢光")) + 4);

    QLabel* left = UILabel::labelWithTitle(QStringLiteral("第一行\n第二行更长"), Qt::black,
                                           Font::boldSystemFontOfSize(12), Qt::AlignLeft, &parent);
    // A horizontal-only alignment comes back with vertical centring added.
    EXPECT_EQ(left->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(left->font().weight(), QFont::Bold);
    // Each line on its own row, the longer one unbroken.
    const QFontMetrics bold(left->font());
    // Between two and three line heights tall: the explicit newline breaks the text, and nothing
    // else does.
    EXPECT_GE(left->height(), 2 * bold.height());
    EXPECT_LT(left->height(), 3 * bold.height());
    // The width follows the longer second line.
    EXPECT_GE(left->width(), bold.horizontalAdvance(QStringLiteral("第二行更长")));
    EXPECT_LT(left->width(), bold.horizontalAdvance(QStringLiteral("第二行更长")) + 4);

    QLabel* right = UILabel::labelWithTitle(QStringLiteral("¥9.9"), Qt::black, 12,
                                            Qt::AlignRight | Qt::AlignTop, &parent);
    EXPECT_EQ(right->alignment(), Qt::AlignRight | Qt::AlignTop);
    // The QFont overload also centres when no alignment is given.
    EXPECT_EQ(UILabel::labelWithTitle(QStringLiteral("x"), Qt::black, Font::systemFontOfSize(12), &parent)
                  ->alignment(),
              Qt::AlignCenter);
}
