/*
 * Checks that a SuperTableViewCell has no separator until awakeFromNib runs. After that call the
 * separator is an image view of the "member_line1" picture inside the content view, one point high
 * along its bottom edge. When the cell is resized, the line follows the new width and height.
 */
#include "kit/SuperTableViewCell.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "support/AppTest.h"

class SuperTableViewCellTest : public AppTest
{
};

TEST_F(SuperTableViewCellTest, EndsInAOnePointLineAtTheBottomOfItsContent)
{
    SuperTableViewCell cell(QStringLiteral("ProductCell"));
    cell.resize(375, 100);
    cell.show();
    EXPECT_EQ(cell.separator(), nullptr) << "the line comes with the nib";

    cell.awakeFromNib();
    ImageView* separator = cell.separator();
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->parentWidget(), cell.contentView());
    EXPECT_EQ(separator->image().toImage(), ImageLibrary::named(QStringLiteral("member_line1")).toImage());
    // A 100-high row puts the one-point line at y 99.
    EXPECT_EQ(separator->geometry(), QRect(0, 99, 375, 1));

    cell.resize(320, 62);
    EXPECT_EQ(cell.contentView()->geometry(), QRect(0, 0, 320, 62));
    EXPECT_EQ(separator->geometry(), QRect(0, 61, 320, 1)) << "a row of another height still ends in it";
}
