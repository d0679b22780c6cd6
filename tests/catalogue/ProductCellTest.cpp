/*
 * Checks how ProductCell, a row, and ProductCollectionViewCell, a tile, fill themselves from an
 * XYRebatesModel built by good(); both are used through ProductGoodsCell. It covers the shop badge
 * and title indent by shop type and shop id, the price, sales and rebate texts with and without a
 * custom unit in UserDefaults, the like heart from is_mylike, and the gap between the price and
 * the rebate badge measured with inkBounds. The same two cells are refilled in every iteration, so
 * each check also proves that setModel undoes what an earlier model set.
 */
#include "catalogue/ProductCell.h"

#include "catalogue/ProductCollectionViewCell.h"
#include "catalogue/XYRebatesModel.h"
#include "kit/Rendering.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LikeButton.h"
#include "platform/ui/OneLineLabel.h"
#include "service/ServerSettings.h"
#include "support/AppTest.h"

#include <QLabel>

namespace {
// Price 39.9, commission 1.5 and sales 88 are fixed; only the shop type and shop id vary.
XYRebatesModel good(const char* shopType, const char* shopId)
{
    XYRebatesModel model;
    model.id = QStringLiteral("7");
    model.goods_title = QStringLiteral("好物");
    model.goods_price = QStringLiteral("39.9");
    model.fcommission = QStringLiteral("1.5");
    model.goods_sales = QStringLiteral("88");
    model.shop_type = QString::fromUtf8(shopType);
    model.shop_id = QString::fromUtf8(shopId);
    return model;
}
} // namespace

// The row and the tile of the product list, each filled as a list reuses it.
class ProductCellTest : public AppTest
{
protected:
    // Fixed geometry: a 375-wide row of ProductCell::kHeight, and a 177-square tile plus its
    // kExtraHeight.
    ProductCell row{QRect(0, 0, 375, ProductCell::kHeight)};
    ProductCollectionViewCell tile{QRect(0, 0, 177, 177 + ProductCollectionViewCell::kExtraHeight)};
    QList<ProductGoodsCell*> cells() { return {&row, &tile}; }
};

TEST_F(ProductCellTest, TheShopTypeDecidesTheBadgeAndTheIndentOfAReusedCell)
{
    struct Case
    {
        const char* shopType;
        const char* shopId;
        bool badged;
    };
    // Badged and plain cases alternate, so a badge or indent left over from the previous model
    // fails the next case. An empty shop type is badged with shop id 3 but not with 1.
    for (const Case& c : {Case{"天猫", "1", true}, Case{"淘宝", "3", false}, Case{"", "3", true},
                          Case{"", "1", false}, Case{"天猫", "2", true}, Case{"其他", "2", false}}) {
        SCOPED_TRACE(std::string(c.shopType) + "/" + c.shopId);
        for (ProductGoodsCell* cell : cells()) {
            cell->setModel(good(c.shopType, c.shopId));
            EXPECT_EQ(!cell->shopImgView()->image().isNull(), c.badged);
            const QString title = cell->goodsTitle()->text();
            EXPECT_TRUE(title.endsWith(QStringLiteral("好物")));
            // A badged title starts with five spaces, and a plain one with no space at all.
            EXPECT_EQ(title.startsWith(QStringLiteral("     ")), c.badged);
            EXPECT_EQ(title.startsWith(QLatin1Char(' ')), c.badged);
        }
    }
}

TEST_F(ProductCellTest, PricesAndRebatesAsEachCellPrintsThem)
{
    struct Case
    {
        const char* price;
        const char* unit;
        const char* shownPrice;
        const char* rowRebate;
        const char* tileRebate;
    };
    for (const Case& c :
         {Case{"39.9", "元", "￥39.90", "1.5元", "1.50元"}, Case{"", nullptr, "￥0.00", "1.5", "1.50"}}) {
        SCOPED_TRACE(c.shownPrice);
        // The unit is a stored setting, so each case sets or removes it before filling the cells.
        if (c.unit)
            UserDefaults::standardUserDefaults().setObject(QString::fromUtf8(c.unit),
                                                           ServerSettings::kCustomUnit);
        else
            UserDefaults::standardUserDefaults().removeObjectForKey(ServerSettings::kCustomUnit);
        XYRebatesModel model = good("淘宝", "1");
        model.goods_price = QString::fromUtf8(c.price);
        row.setModel(model);
        tile.setModel(model);
        for (ProductGoodsCell* cell : cells()) {
            EXPECT_EQ(cell->price()->text(), QString::fromUtf8(c.shownPrice));
            EXPECT_EQ(cell->sales()->text(), QStringLiteral("月销量88"));
        }
        EXPECT_EQ(row.rebates()->text(), QString::fromUtf8(c.rowRebate));
        EXPECT_EQ(tile.rebates()->text(), QString::fromUtf8(c.tileRebate));
    }
}

TEST_F(ProductCellTest, TheHeartShowsWhetherTheGoodIsLiked)
{
    // The sequence 1, 0, 1 makes the heart turn off and back on again on a reused cell.
    for (qint64 liked : {1, 0, 1}) {
        XYRebatesModel model = good("淘宝", "1");
        model.is_mylike = liked;
        for (ProductGoodsCell* cell : cells()) {
            cell->setModel(model);
            EXPECT_EQ(cell->likeBtn()->isLiked(), liked != 0);
        }
    }
}

TEST_F(ProductCellTest, ThePriceKeepsClearOfTheRebateBadge)
{
    for (const char* price : {"9.9", "39.9", "1299", "99999.99"}) {
        SCOPED_TRACE(price);
        XYRebatesModel model = good("淘宝", "1");
        model.goods_price = QString::fromUtf8(price);
        for (ProductGoodsCell* cell : cells()) {
            SCOPED_TRACE(cell->objectName().toStdString());
            cell->setModel(model);
            // Both edges are taken in the cell's coordinates from the inked pixels, not from the
            // label frames.
            const int priceEnd = cell->price()->x() + inkBounds(*cell->price()).right();
            const int badgeStart = cell->fan()->x() + inkBounds(*cell->fan()).left();
            // This counts the columns strictly between the two edges: a priceEnd of 100 and a
            // badgeStart of 103 leave 2.
            EXPECT_GE(badgeStart - priceEnd - 1, 2) << "blank columns between them";
        }
    }
}
