/*
 * Checks HRebatesCell, which holds a grid of goods tiles and asks the service for its first page
 * as soon as it is created. page() scripts a reply with a given number of rows. make() places a
 * fresh cell under the root list's view at a fixed 375 by 600 size and shows it. One test follows
 * a full page from request fields to tile texts; the other follows an empty page to its info HUD.
 */
#include "catalogue/HRebatesCell.h"

#include "GoodsScreenTest.h"
#include "catalogue/XYHRebatesCell.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RefreshFooter.h"
#include "service/LoginToken.h"
#include "service/ServerSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

namespace {
QByteArray page(int rows)
{
    QJsonArray data;
    for (int i = 0; i < rows; ++i) {
        // Row i has id 10001 + i and title number i, so ten rows give ids 10001 to 10010. Price,
        // commission and rebate are the same in every row.
        data.append(QJsonObject{{"id", QString::number(10001 + i)},
                                {"goods_title", QStringLiteral("好货%1").arg(i)},
                                {"goods_price", "9.9"},
                                {"fcommission", "1.2"},
                                {"returnfb", "0.5"}});
    }
    return QJsonDocument(QJsonObject{{"success", 1}, {"msg", ""}, {"data", data}}).toJson();
}
} // namespace

class HRebatesCellTest : public GoodsScreenTest
{
protected:
    HRebatesCell* make()
    {
        auto* cell = new HRebatesCell(QStringLiteral("Cell"), list->view());
        cell->setGeometry(0, 0, 375, 600);
        cell->show();
        return cell;
    }
};

TEST_F(HRebatesCellTest, LoadsItsFirstPageAtOnceAndFillsTheTilesAsTheServiceWroteThem)
{
    LoginToken::store(QStringLiteral("tok-1"));
    // The stored custom unit is the suffix of the tile's rebate text, as "0.5" plus the unit
    // checked below.
    UserDefaults::standardUserDefaults().setObject(QStringLiteral("元"), ServerSettings::kCustomUnit);
    server.setReply(HRebatesCell::kRequest, ScriptedServer::Reply::json(page(10)));
    HRebatesCell* cell = make();
    // Waits until all ten scripted rows are parsed into the cell's data.
    ASSERT_TRUE(waitFor([&] { return cell->dataArray().size() == 10; }));

    // The cell's first request carries sort, type and page 1, and the stored token.
    const ScriptedServer::Request sent = server.requests().first();
    EXPECT_EQ(sent.field(QStringLiteral("sort")), QStringLiteral("1"));
    EXPECT_EQ(sent.field(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(sent.field(QStringLiteral("p")), QStringLiteral("1"));
    EXPECT_EQ(sent.field(QStringLiteral("token")), QStringLiteral("tok-1"));

    CollectionView* grid = cell->collectionView();
    EXPECT_EQ(grid->collectionViewLayout().itemSize, QSizeF(177.5, 237.5));
    EXPECT_EQ(grid->collectionViewLayout().sectionInset, QMarginsF(5, 0, 5, 5));
    EXPECT_FALSE(grid->isScrollEnabled());
    auto* tile = qobject_cast<XYHRebatesCell*>(grid->cellForItemAtIndexPath(0));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->goodsTitle()->text(), QStringLiteral("好货0"));
    EXPECT_EQ(tile->price()->text(), QStringLiteral("￥9.9"));
    // The rebate text takes returnfb, not fcommission, followed by the stored unit.
    EXPECT_EQ(tile->rebates()->text(), QStringLiteral("0.5元"));
    ASSERT_NE(cell->page(), 0);
    // Ten rows count as a full page here, so a load-more footer is attached to the grid.
    EXPECT_NE(grid->findChild<RefreshFooter*>(), nullptr) << "a full page may have a next one";
}

TEST_F(HRebatesCellTest, AnEmptyFirstPageSaysSo)
{
    server.setReply(HRebatesCell::kRequest, ScriptedServer::Reply::json(page(0)));
    HRebatesCell* cell = make();
    // An empty first page ends in an info HUD, not an error one.
    ASSERT_TRUE(waitFor([] { return Hud::progress().kind() == Hud::Kind::Info; }));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("很抱歉，没有找到该类产品~"));
    EXPECT_TRUE(cell->dataArray().isEmpty());
}
