#include "sandbox/catalogue/Banners.h"

#include "sandbox/images/FittedText.h"

#include <gtest/gtest.h>

// Every slide's texts show whole, inside the picture and clear of its icon: the third slide's
// headline lost the last character of "省钱又返利" to the edge of its box.
TEST(Banners, EveryTextIsWholeInsideThePictureAndClearOfTheIcon)
{
    const QRectF picture(QPointF(0, 0), Banners::kPictureSize);
    ASSERT_GT(Banners::count(), 2);
    for (qsizetype slide = 0; slide < Banners::count(); ++slide) {
        for (const FittedText& text : Banners::texts(slide)) {
            SCOPED_TRACE(text.text().toStdString());
            const QRectF bounds = text.bounds();
            EXPECT_TRUE(text.box().contains(bounds)) << bounds.width() << " in " << text.box().width();
            EXPECT_TRUE(picture.contains(bounds));
            EXPECT_FALSE(bounds.intersects(Banners::kIcon));
        }
    }
}
