#include "catalogue/XYFindFirstView.h"
#include "catalogue/XYFindSecondView.h"
#include "support/UiTest.h"

#include <QImage>

// Under X, a widget with a graphics effect repaints over the launch picture that covers it, so the
// tiles, which repaint as their pictures arrive during the launch, draw their hairline themselves.
TEST(XYFindGoodsViewTile, DrawsItsHairlineWithoutAGraphicsEffect)
{
    QWidget host;
    host.resize(375, 300);
    XYFindFirstView large(QRectF(0, 0, 187.5, 145), QStringLiteral("女装"), QStringLiteral("潮流新款"),
                          QString(), QString(), &host);
    XYFindSecondView small(QRectF(0, 145, 93.75, 100), QStringLiteral("美妆"), QStringLiteral("说明"),
                           QString(), &host);
    for (QWidget* tile : {static_cast<QWidget*>(&large), static_cast<QWidget*>(&small)}) {
        EXPECT_EQ(tile->graphicsEffect(), nullptr);
        const QImage drawn = tile->grab().toImage();
        const QColor edge = drawn.pixelColor(drawn.width() / 2, 0);
        EXPECT_LT(edge.lightness(), 255) << "the top edge carries the grey hairline";
    }
}
