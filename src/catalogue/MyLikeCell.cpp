/*
 * Builds and fills a favourite row on the shared goods row. It adds a struck-through former price,
 * the rebate text and a bordered "删除" button. The list screen connects that button; this cell only
 * shows it.
 */
#include "catalogue/MyLikeCell.h"

#include "catalogue/MyLikeListModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"

#include <QLabel>

namespace {
// The grey is about 177 of 255 on each channel, used for the struck price.
const QColor kStruckGrey = QColor::fromRgbF(0.6941f, 0.6941f, 0.6941f);
const QColor kGrey(153, 153, 153);
} // namespace

MyLikeCell* MyLikeCell::loadFromNib(QWidget* parent)
{
    auto* cell = new MyLikeCell(parent);
    cell->awakeFromNib();
    return cell;
}

MyLikeCell::MyLikeCell(QWidget* parent) : GoodsRowCell(parent)
{
    originalPrice_ = makeLabel(QStringLiteral("originalPrice"), 12, kStruckGrey);
    // The label's own font is copied and struck, so it keeps the size and colour that makeLabel
    // gave it.
    QFont struck = originalPrice_->font();
    struck.setStrikeOut(true);
    originalPrice_->setFont(struck);
    isrebates_ = makeLabel(QStringLiteral("isrebates"), 12, QColor(255, 128, 0));
    // The button is a child of the content view, so it is laid out with the row's other texts.
    deleteBtn_ = new Button(contentView());
    deleteBtn_->setObjectName(QStringLiteral("deleteBtn"));
    deleteBtn_->setText(QStringLiteral("删除"));
    deleteBtn_->setFont(Font::systemFontOfSize(13));
    deleteBtn_->setTitleColor(kGrey);
    deleteBtn_->setBorderColor(QColor(221, 221, 221));
    deleteBtn_->setBorderWidth(1);
    deleteBtn_->setCornerRadius(4);
}

void MyLikeCell::setModel(const MyLikeListModel& model)
{
    showGoods(model.goods_img, model.goods_title, model.goods_price);
    originalPrice_->setText(model.goods_cost_price);
    isrebates_->setText(model.return_title);
    // Laying out again after the texts change keeps the labels placed for the new contents.
    layoutSubviews();
}

void MyLikeCell::layoutTexts(int width)
{
    originalPrice_->setGeometry(price()->geometry().right() + 4, 50, 80, 18);
    // The rebate text ends at width - 70. The 50-wide button starts at width - 60, leaving a 10
    // gap, and ends 10 from the right edge.
    isrebates_->setGeometry(kTextLeft, 72, width - kTextLeft - 70, 20);
    deleteBtn_->setGeometry(width - 60, 68, 50, 24);
}
