/*
 * Builds one profile row from a name label, a right-aligned one-line value label and a fixed-size
 * arrow image, all children of the content view, and places them by hand on every layout pass. All
 * three children let clicks through, so taps reach the cell itself.
 */
#include "account/ProfileCell.h"

#include "account/MineStyle.h"
#include "kit/UILabelExtension.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
constexpr int kLeftWidth = 90;
constexpr int kArrowWidth = 8;
constexpr int kArrowHeight = 14;
constexpr int kArrowGap = 8;
} // namespace

ProfileCell* ProfileCell::loadFromNib(QWidget* parent)
{
    auto* cell = new ProfileCell(parent);
    // The constructor is private, so this is the only way to get a cell, and every cell has been
    // through awakeFromNib before the caller sees it.
    cell->awakeFromNib();
    return cell;
}

ProfileCell::ProfileCell(QWidget* parent)
    : SuperTableViewCell(QStringLiteral("ProfileCell"), parent), leftLbl_(new QLabel(contentView())),
      rightLbl_(new OneLineLabel(contentView())),
      moreImg_(new ImageView(ImageLibrary::named(QStringLiteral("productdetail_right")), contentView()))
{
    MineStyle::style(leftLbl_, QStringLiteral("leftLbl"), 15, MineStyle::kDark);
    MineStyle::style(rightLbl_, QStringLiteral("rightLbl"), 14, MineStyle::kGrey);
    rightLbl_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UILabel::keepBothEnds(rightLbl_);
    moreImg_->setObjectName(QStringLiteral("moreImg"));
    for (QWidget* view :
         {static_cast<QWidget*>(leftLbl_), static_cast<QWidget*>(rightLbl_), static_cast<QWidget*>(moreImg_)})
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProfileCell::layoutSubviews()
{
    SuperTableViewCell::layoutSubviews();
    const QWidget* content = contentView();
    // The arrow is pinned to the right margin and the value label fills the space between the name
    // column and the arrow. With a 375-wide content view the arrow sits at x 352, and the value
    // label runs from x 105 with width 352 - 8 - 105 = 239, leaving an 8-point gap.
    const int arrowX = content->width() - kMargin - kArrowWidth;
    leftLbl_->setGeometry(kMargin, 0, kLeftWidth, content->height());
    const int rightX = kMargin + kLeftWidth;
    rightLbl_->setGeometry(rightX, 0, arrowX - kArrowGap - rightX, content->height());
    // The arrow is centred vertically: in a 55-high row it starts at (55 - 14) / 2 = 20.
    moreImg_->setGeometry(arrowX, (content->height() - kArrowHeight) / 2, kArrowWidth, kArrowHeight);
}
