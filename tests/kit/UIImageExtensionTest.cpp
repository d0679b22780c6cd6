/*
 * Checks UIImage helpers that build pixmaps. circleImage masks a pixmap to its inscribed ellipse,
 * and circleImageWithName rings a named library image with a border of a chosen colour.
 * createImageWithColor makes a one-pixel swatch, and imageViewWithImageName wraps a named image in
 * an ImageView of the image's size. resizedImage gives a StretchableImage whose caps keep their
 * pixels while the rest stretches. SetUp registers the named images after AppTest::SetUp, so every
 * test can look them up.
 */
#include "kit/UIImageExtension.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "support/AppTest.h"

#include <QImage>
#include <QPainter>

namespace {
QPixmap filled(QColor colour, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

QColor at(const QPixmap& pixmap, int x, int y)
{
    // Reads through a QImage, since a QPixmap gives no per-pixel access.
    return pixmap.toImage().pixelColor(x, y);
}
} // namespace

class UIImageExtensionTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ImageLibrary::registerImage(QStringLiteral("test_red"), filled(Qt::red, {40, 40}));
        ImageLibrary::registerImage(QStringLiteral("test_wide"), filled(Qt::red, {40, 20}));
    }
};

TEST_F(UIImageExtensionTest, CircleImageKeepsTheInscribedEllipseOnly)
{
    const QPixmap round = UIImage::circleImage(filled(Qt::red, {40, 20}));
    EXPECT_EQ(round.size(), QSize(40, 20));
    // The centre stays red, while both far corners fall outside the ellipse and turn clear.
    EXPECT_EQ(at(round, 20, 10), QColor(Qt::red));
    EXPECT_EQ(at(round, 0, 0).alpha(), 0);
    EXPECT_EQ(at(round, 39, 19).alpha(), 0);
    EXPECT_EQ(at(round, 1, 10), QColor(Qt::red)) << "the ellipse reaches the sides";
    // A null pixmap gives back a null pixmap, not an empty picture.
    EXPECT_TRUE(UIImage::circleImage(QPixmap()).isNull());
}

TEST_F(UIImageExtensionTest, CircleImageWithNameRingsThePicture)
{
    const QPixmap ringed = UIImage::circleImageWithName(QStringLiteral("test_red"), 5, Qt::blue);
    // A 40 x 40 picture with a border of 5 grows to 40 + 2 * 5 = 50 on each side.
    EXPECT_EQ(ringed.size(), QSize(50, 50));
    EXPECT_EQ(at(ringed, 25, 25), QColor(Qt::red));
    // Row 1 lies inside the 5-wide ring above the picture, which starts at row 5.
    EXPECT_EQ(at(ringed, 25, 1), QColor(Qt::blue)) << "the ring at the top";
    EXPECT_EQ(at(ringed, 2, 2).alpha(), 0) << "outside the circle";

    // The circle follows the width: a wide picture is cut by a circle of its width.
    const QPixmap wide = UIImage::circleImageWithName(QStringLiteral("test_wide"), 0, Qt::blue);
    EXPECT_EQ(wide.size(), QSize(40, 20));
    // A circle of width 40, centred at (20, 10), still covers (20, 2), two rows below the top.
    EXPECT_EQ(at(wide, 20, 2), QColor(Qt::red));

    const QPixmap missing = UIImage::circleImageWithName(QStringLiteral("no such picture"), 4, Qt::blue);
    // With no such image only the border is left, 2 * 4 = 8 square, filled with the border colour.
    EXPECT_EQ(missing.size(), QSize(8, 8));
    EXPECT_EQ(at(missing, 4, 4), QColor(Qt::blue)) << "only the disc of the border colour";
}

TEST_F(UIImageExtensionTest, SmallFactories)
{
    const QPixmap dot = UIImage::createImageWithColor(QColor(244, 62, 121));
    EXPECT_EQ(dot.size(), QSize(1, 1));
    EXPECT_EQ(at(dot, 0, 0), QColor(244, 62, 121));

    QWidget parent;
    ImageView* view = UIImage::imageViewWithImageName(QStringLiteral("test_wide"), &parent);
    EXPECT_EQ(view->parentWidget(), &parent);
    // The view takes the image's own size of 40 x 20.
    EXPECT_EQ(view->size(), QSize(40, 20));
    EXPECT_EQ(at(view->image(), 0, 0), QColor(Qt::red));
}

TEST_F(UIImageExtensionTest, AResizedImageStretchesOnlyItsMiddle)
{
    // A 10 x 10 picture: a blue frame 2 wide round a red middle.
    QPixmap framed = filled(Qt::blue, {10, 10});
    {
        QPainter painter(&framed);
        painter.fillRect(2, 2, 6, 6, Qt::red);
    }
    ImageLibrary::registerImage(QStringLiteral("test_framed"), framed);
    const StretchableImage image = UIImage::resizedImage(QStringLiteral("test_framed"));
    // Both caps are half of each side of the 10 x 10 picture: 10 / 2 = 5.
    EXPECT_EQ(image.leftCapWidth(), 5);
    EXPECT_EQ(image.topCapHeight(), 5);

    const QPixmap stretched = image.stretchedTo({100, 30});
    EXPECT_EQ(stretched.size(), QSize(100, 30));
    EXPECT_EQ(at(stretched, 1, 1), QColor(Qt::blue));
    EXPECT_EQ(at(stretched, 98, 28), QColor(Qt::blue));
    // x 3 lies in the left cap, which maps one to one, so it lands on source x 3, inside the red
    // middle that starts at 2.
    EXPECT_EQ(at(stretched, 3, 15), QColor(Qt::red)) << "the caps keep their size";
    EXPECT_EQ(at(stretched, 96, 15), QColor(Qt::red));
    // The top edge stays blue all along, so the frame is stretched between the caps rather than
    // repeated.
    EXPECT_EQ(at(stretched, 50, 1), QColor(Qt::blue)) << "the edges stretch along";
}
