#include "platform/ui/ImageView.h"

#include <gtest/gtest.h>

TEST(ImageView, PlacesThePictureByContentMode)
{
    using Mode = ImageView::ContentMode;
    struct Case
    {
        Mode mode;
        QSizeF image;
        QRectF expected;
    };
    const QSizeF frame(200, 100);
    for (const Case& c : {Case{Mode::ScaleToFill, {50, 50}, {0, 0, 200, 100}},
                          Case{Mode::ScaleAspectFit, {50, 50}, {50, 0, 100, 100}},
                          Case{Mode::ScaleAspectFit, {400, 100}, {0, 25, 200, 50}},
                          Case{Mode::ScaleAspectFill, {50, 50}, {0, -50, 200, 200}},
                          Case{Mode::ScaleAspectFit, {}, {0, 0, 200, 100}}}) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.image.width() << "x" << c.image.height());
        EXPECT_EQ(ImageView::imageRect(c.image, frame, c.mode), c.expected);
    }
}

TEST(ImageView, TakesNoTapsUntilAskedTo)
{
    ImageView view;
    EXPECT_FALSE(view.isUserInteractionEnabled());
    EXPECT_TRUE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
    view.setUserInteractionEnabled(true);
    EXPECT_FALSE(view.testAttribute(Qt::WA_TransparentForMouseEvents));
}
