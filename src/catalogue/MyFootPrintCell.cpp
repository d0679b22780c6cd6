/*
 * Builds and fills a foot-print row on top of the shared goods row. The constructor adds five
 * labels, and setModel writes them from a MyFootModel through the static text helpers. layoutTexts
 * then places them below the price the base row lays out. The text helpers are static, so they can
 * be used without a cell.
 */
#include "catalogue/MyFootPrintCell.h"

#include "catalogue/MyFootModel.h"
#include "platform/foundation/UserDefaults.h"
#include "service/ServerSettings.h"

#include <QLabel>

namespace {
// The accent colour is for the rebate amount; the grey is for the ratio, the shop and both times.
const QColor kAccent(244, 62, 121);
const QColor kGrey(153, 153, 153);
} // namespace

MyFootPrintCell* MyFootPrintCell::loadFromNib(QWidget* parent)
{
    // The cell is built first and then woken, as a nib-loaded row would be.
    auto* cell = new MyFootPrintCell(parent);
    cell->awakeFromNib();
    return cell;
}

MyFootPrintCell::MyFootPrintCell(QWidget* parent) : GoodsRowCell(parent)
{
    rebates_ = makeLabel(QStringLiteral("rebates"), 12, kAccent);
    rebatePercentage_ = makeLabel(QStringLiteral("rebatePercentage"), 12, kGrey);
    fromShop_ = makeLabel(QStringLiteral("fromShop"), 11, kGrey);
    // The shop name is right-aligned so it ends at the row's right margin.
    fromShop_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    firstTime_ = makeLabel(QStringLiteral("firstTime"), 11, kGrey);
    lastTime_ = makeLabel(QStringLiteral("lastTime"), 11, kGrey);
}

QString MyFootPrintCell::rebatesText(const QString& returnfb)
{
    // The unit comes from the stored user defaults under the server's custom-unit key, so it
    // follows whatever the settings saved: "返" + "2.5" + the unit.
    return QStringLiteral("返") + returnfb +
           UserDefaults::standardUserDefaults().stringForKey(ServerSettings::kCustomUnit);
}

QString MyFootPrintCell::rebatePercentageText(double returnbl)
{
    // Two decimals are always shown: 3 gives "(比例3.00%)".
    return QStringLiteral("(比例%1%)").arg(returnbl, 0, 'f', 2);
}

QString MyFootPrintCell::fromShopText(const QString& goodsShop)
{
    // A blank shop gives an empty label rather than a bare "来自:".
    return goodsShop.isEmpty() ? QString() : QStringLiteral("来自:") + goodsShop;
}

void MyFootPrintCell::setModel(const MyFootModel& model)
{
    showGoods(model.goods_img, model.goods_title, model.goods_price);
    rebates_->setText(rebatesText(model.returnfb));
    rebatePercentage_->setText(rebatePercentageText(model.returnbl));
    fromShop_->setText(fromShopText(model.goods_shop));
    firstTime_->setText(QStringLiteral("首次查看") + model.starttime);
    lastTime_->setText(QStringLiteral("最后查看") + model.endtime);
    // Laying out again after the texts change keeps the labels placed for the new contents.
    layoutSubviews();
}

void MyFootPrintCell::layoutTexts(int width)
{
    // The text width leaves 10 from the right edge. lastTime is textWidth / 2 + 20 wide from
    // kTextLeft. fromShop starts at width - 10 - textWidth / 2 + 20 and is textWidth / 2 - 20
    // wide, so it ends exactly at width - 10. For an even textWidth it starts where lastTime ends.
    const int textWidth = width - kTextLeft - 10;
    // The rebate sits 4 to the right of the price label, and the ratio 2 to the right of the
    // rebate, on the price's line at y 50.
    rebates_->setGeometry(price()->geometry().right() + 4, 50, 70, 18);
    rebatePercentage_->setGeometry(rebates_->geometry().right() + 2, 50, 90, 18);
    firstTime_->setGeometry(kTextLeft, 68, textWidth, 15);
    lastTime_->setGeometry(kTextLeft, 83, textWidth / 2 + 20, 15);
    fromShop_->setGeometry(width - 10 - textWidth / 2 + 20, 83, textWidth / 2 - 20, 15);
}
