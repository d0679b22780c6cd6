/*
 * Checks XYFindGoodsView, a block that asks the server for categories and lays them out as tiles,
 * along with its two tile classes. Each fixture test points the configured baseUrl at a
 * ScriptedServer, fixes the clock and puts the block on a root ViewController. heldBlock leaves
 * the block's own request unanswered, so a test can hand it categories through addContentView.
 * answeredBlock scripts a JSON reply and waits until the progress HUD has gone. The tests cover
 * tile frames and classes, delegate numbering, label and picture geometry, ellipsis truncation,
 * picture proportions, the signed request fields, and what empty and refused replies do.
 */
#include "catalogue/XYFindGoodsView.h"

#include "catalogue/XYFindFirstView.h"
#include "catalogue/XYFindGoodsCellClickDelegate.h"
#include "catalogue/XYFindSecondView.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/foundation/Configuration.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/ScriptedServer.h"
#include "support/UiTest.h"

#include <QCryptographicHash>
#include <QLabel>

namespace {
// Taken from the view itself, so every scripted reply is keyed on exactly the request string the
// block sends.
const QString kGetCates = XYFindGoodsView::requestString();
// Milliseconds: 1700000000'000 ms is 1700000000 s, the value the request's time field is expected
// to carry.
constexpr qint64 kNowMs = 1700000000'000;

// Category i gets id i + 1 and a name and title with the same number, so count 2 gives ids "1" and
// "2" named 分类1 and 分类2.
QList<XYTitleModel> categories(int count)
{
    QList<XYTitleModel> list;
    for (int i = 0; i < count; ++i) {
        XYTitleModel category;
        category.id = QString::number(i + 1);
        category.category_name = QStringLiteral("分类%1").arg(i + 1);
        category.title = QStringLiteral("说明%1").arg(i + 1);
        list.append(category);
    }
    return list;
}

// Geometry of each tile in list order, so a whole layout can be compared against one expected
// list.
QList<QRect> framesOf(const QList<QWidget*>& tiles)
{
    QList<QRect> frames;
    for (const QWidget* tile : tiles)
        frames.append(tile->geometry());
    return frames;
}

// Frames of every ImageView under the tile, in findChildren order.
QList<QRect> imageFrames(const QWidget* tile)
{
    QList<QRect> frames;
    for (const ImageView* image : tile->findChildren<ImageView*>())
        frames.append(image->geometry());
    return frames;
}

// The part of the view that its own drawing covers.
QRect inkedRect(QWidget& view)
{
    // Premultiplied ARGB cleared to transparent, so only pixels the view paints get any alpha.
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // With no render flags, neither the window background nor the children are drawn, so only the
    // view's own painting lands in the image.
    view.render(&image, QPoint(), QRegion(), {});
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels above half alpha count as ink, and their 1x1 rects unite into a bounding box.
            // A view that draws nothing gives an empty rect.
            if (image.pixelColor(x, y).alpha() > 128)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

// Records each index the block reports, in the order the taps arrive.
struct Taps : QObject, XYFindGoodsCellClickDelegate
{
    void OnTapGoodsView(int index) override { numbers.append(index); }
    QList<int> numbers;
};
} // namespace

class XYFindGoodsViewTest : public UiTest
{
protected:
    // The baseUrl and clock are set before any block exists, so its first request reaches the
    // scripted server with a fixed time field.
    void SetUp() override
    {
        UiTest::SetUp();
        Configuration::shared().set(QStringLiteral("baseUrl"), server_.baseUrl());
        clock().setNow(kNowMs);
        screen_ = setRoot(std::make_unique<ViewController>());
    }

    // A block whose own request is held unanswered, so that the test lays it out.
    XYFindGoodsView* heldBlock()
    {
        // Reply::never keeps the request pending, so no reply can replace the tiles the test adds
        // by hand.
        server_.setReply(kGetCates, ScriptedServer::Reply::never());
        auto* block = new XYFindGoodsView(QRect(0, 100, 375, 510), screen_->view());
        block->show();
        return block;
    }

    XYFindGoodsView* answeredBlock(const QByteArray& reply)
    {
        server_.setReply(kGetCates, ScriptedServer::Reply::json(reply));
        // The HUD is shown first, so its hiding marks that the reply was handled. The request
        // count also has to be above zero, so a HUD hidden before the block even asks does not
        // count as the reply being handled.
        Hud::progress().show();
        auto* block = new XYFindGoodsView(QRect(0, 100, 375, 510), screen_->view());
        block->show();
        EXPECT_TRUE(waitFor([&] { return server_.requestCount() > 0 && !Hud::progress().isVisible(); }));
        return block;
    }

    ScriptedServer server_;
    ViewController* screen_ = nullptr;
};

TEST_F(XYFindGoodsViewTest, TwoLargeTilesThenRowsOfFourSmallOnes)
{
    // The large tiles split 375 into 188 and 187. Categories beyond the second fill 94x120 tiles,
    // four to a row, starting at y 150. So 7 categories give a second small row at y 270.
    const QRect left(0, 0, 188, 150);
    const QRect right(188, 0, 187, 150);
    struct Case
    {
        int categories;
        QList<QRect> frames;
    };
    const QList<Case> cases{
        {1, {left, right}},
        {2, {left, right}},
        {3, {left, right, QRect(0, 150, 94, 120)}},
        {6,
         {left, right, QRect(0, 150, 94, 120), QRect(94, 150, 94, 120), QRect(188, 150, 94, 120),
          QRect(281, 150, 94, 120)}},
        {7,
         {left, right, QRect(0, 150, 94, 120), QRect(94, 150, 94, 120), QRect(188, 150, 94, 120),
          QRect(281, 150, 94, 120), QRect(0, 270, 94, 120)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.categories);
        XYFindGoodsView* block = heldBlock();
        // The block's own request never answers, so addContentView is the only source of these
        // tiles.
        block->addContentView(categories(c.categories));

        const QList<QWidget*> tiles = block->tiles();
        EXPECT_EQ(framesOf(tiles), c.frames);
        for (int i = 0; i < tiles.size(); ++i) {
            // The first two tiles are always XYFindFirstView and the rest XYFindSecondView, even
            // when there is only one category.
            EXPECT_EQ(qobject_cast<XYFindFirstView*>(tiles.at(i)) != nullptr, i < 2) << i;
            EXPECT_EQ(qobject_cast<XYFindSecondView*>(tiles.at(i)) != nullptr, i >= 2) << i;
        }
        const auto* second = qobject_cast<XYFindFirstView*>(tiles.at(1));
        // With one category the second large tile still exists, but its title is empty.
        EXPECT_EQ(second->titleLabel()->text(), c.categories > 1 ? QStringLiteral("分类2") : QString());
        // Each case builds a fresh block through heldBlock, so the old one is scheduled for
        // deletion.
        block->deleteLater();
    }
    // Unrounded frame: index 8 is the third tile of the second small row, so x = 2 × 93.75 =
    // 187.5, y = 150 + 120 = 270 and width = 375 / 4.
    EXPECT_EQ(XYFindGoodsView::tileFrame(8, 375), QRectF(187.5, 270, 93.75, 120));
}

TEST_F(XYFindGoodsViewTest, TilesAreNumberedFromOneInReadingOrder)
{
    XYFindGoodsView* block = heldBlock();
    block->addContentView(categories(7));
    Taps taps;
    block->setDelegate(&taps);

    // Tile positions 0, 1, 3 and 6 must report 1, 2, 4 and 7, which is the position plus one.
    for (int tile : {0, 1, 3, 6}) {
        ASSERT_TRUE(tap(block->tiles().at(tile))) << tile;
        // Events are delivered after each tap, so the recorded order follows the loop.
        processEvents();
    }
    EXPECT_EQ(taps.numbers, (QList<int>{1, 2, 4, 7}));
}

TEST_F(XYFindGoodsViewTest, TilesShowTheirTextsAboveTheirPictures)
{
    XYFindFirstView large(QRectF(0, 0, 200, 150), QStringLiteral("女装"), QStringLiteral("潮流新款"),
                          QString(), QString(), nullptr);
    EXPECT_EQ(large.titleLabel()->geometry(), QRect(10, 8, 100, 15));
    // The description ends where the square picture starts to cover it.
    EXPECT_EQ(large.detailTitleLable()->geometry(), QRect(10, 28, 89, 15));
    EXPECT_EQ(large.detailTitleLable()->palette().color(QPalette::WindowText), QColor(182, 182, 182));
    // A 98x104 picture sits under the text and a 100x100 square on the right. The square starts at
    // x 99, which is why the description above is 89 wide (10 + 89 = 99).
    EXPECT_EQ(imageFrames(&large), (QList<QRect>{QRect(1, 43, 98, 104), QRect(99, 25, 100, 100)}));

    XYFindSecondView small(QRectF(0, 0, 100, 120), QStringLiteral("美妆"), QStringLiteral("大牌正品"),
                           QString(), nullptr);
    // Both lines end at the tile's edge.
    EXPECT_EQ(small.titleLabel()->geometry(), QRect(10, 5, 90, 15));
    EXPECT_EQ(small.detailTitleLable()->geometry(), QRect(10, 25, 90, 15));
    EXPECT_EQ(imageFrames(&small), QList<QRect>{QRect(1, 40, 98, 77)});
    // The small tile logs its own size with six decimals.
    EXPECT_TRUE(logContains(QStringLiteral("ViewWidth is 100.000000")));
    EXPECT_TRUE(logContains(QStringLiteral("ViewHeight is 120.000000")));
}

// A line is seen as far as the tile's edge or a picture laid over it reaches; a text longer than
// that ends in an ellipsis there instead of being cut off mid-word.
TEST_F(XYFindGoodsViewTest, LongTextsEndInAnEllipsisWhereTheyStopBeingSeen)
{
    // Both texts are long enough to be truncated at every tested width.
    const QString title = QStringLiteral("潮流女装 当季上新 时尚百搭");
    const QString detail = QStringLiteral("潮流新款 低至3折 限时抢购");
    for (int screenWidth : {320, 375, 414}) {
        SCOPED_TRACE(screenWidth);
        // Half the screen for a large tile and a quarter for a small one, as the block lays them
        // out; 375 gives 187.5 and 93.75.
        const qreal w = screenWidth / 2.0;
        XYFindFirstView large(QRectF(0, 0, w, 150), title, detail, QString(), QString(), nullptr);
        XYFindSecondView small(QRectF(0, 0, w / 2, 120), title, detail, QString(), nullptr);
        for (XYFindGoodsViewTile* tile :
             {static_cast<XYFindGoodsViewTile*>(&large), static_cast<XYFindGoodsViewTile*>(&small)}) {
            for (QLabel* label : {tile->titleLabel(), tile->detailTitleLable()}) {
                const auto* line = qobject_cast<OneLineLabel*>(label);
                // Only an OneLineLabel exposes shownText, the text it actually draws.
                ASSERT_NE(line, nullptr) << label->text().toStdString();
                EXPECT_TRUE(line->shownText().endsWith(u'…')) << line->shownText().toStdString();
                // The visible span is the label clipped to the tile, then cut at the left edge of
                // any picture that overlaps it.
                QRect seen = line->geometry().intersected(tile->rect());
                for (const ImageView* picture : tile->findChildren<ImageView*>()) {
                    if (picture->geometry().intersects(seen))
                        seen.setRight(picture->geometry().left() - 1);
                }
                EXPECT_LE(line->fontMetrics().horizontalAdvance(line->shownText()), seen.width())
                    << line->shownText().toStdString();
            }
        }
    }
}

// A picture is drawn whole, at its own proportions, inside the frame the tile gives it.
TEST_F(XYFindGoodsViewTest, PicturesKeepTheirAspectRatio)
{
    // A 40x20 solid red PNG, so every correctly drawn picture has a 2:1 ratio.
    server_.setReply(QStringLiteral("wide"), ScriptedServer::Reply::png(Qt::red, QSize(40, 20)));
    const QString wide = server_.baseUrl() + QStringLiteral("wide");
    // The large tile uses the URL for both its pictures and the small tile for its one, giving
    // three ImageViews.
    XYFindFirstView large(QRectF(0, 0, 187.5, 150), QString(), QString(), wide, wide, nullptr);
    XYFindSecondView small(QRectF(0, 0, 93.75, 120), QString(), QString(), wide, nullptr);
    QList<ImageView*> pictures = large.findChildren<ImageView*>() + small.findChildren<ImageView*>();
    ASSERT_EQ(pictures.size(), 3);
    for (ImageView* picture : pictures)
        ASSERT_TRUE(waitFor([&] {
            const QImage shown = picture->image().toImage();
            return shown.pixelColor(shown.width() / 2, shown.height() / 2) == QColor(Qt::red);
        }));
    // The fade-in runs on the test clock; advancing by its length leaves the pictures opaque
    // enough to clear inkedRect's alpha threshold.
    advance(UIImageView::kFadeInMs);
    for (ImageView* picture : pictures) {
        const QRect drawn = inkedRect(*picture);
        SCOPED_TRACE(QStringLiteral("%1x%2 in %3x%4")
                         .arg(drawn.width())
                         .arg(drawn.height())
                         .arg(picture->width())
                         .arg(picture->height())
                         .toStdString());
        // The inked box must keep the source ratio of 2 within 0.05.
        EXPECT_NEAR(qreal(drawn.width()) / drawn.height(), 2.0, 0.05);
        // The picture must fill its frame in at least one direction, within a pixel.
        EXPECT_TRUE(drawn.width() >= picture->width() - 1 || drawn.height() >= picture->height() - 1)
            << "as large as the frame allows";
    }
}

TEST_F(XYFindGoodsViewTest, AsksForTypeFiveAndLaysOutWhatArrives)
{
    XYFindGoodsView* block = answeredBlock(R"({"success": 1, "data": [
        {"id": "1", "category_name": "女装", "title": "潮流新款"},
        {"id": "2", "category_name": "男装", "title": "型男必备"},
        {"id": "3", "category_name": "美妆", "title": "大牌正品"}]})");

    const ScriptedServer::Request& request = server_.requests().first();
    EXPECT_EQ(request.requestString, kGetCates);
    // The block always asks for type 5.
    EXPECT_EQ(request.field(QStringLiteral("type")), QStringLiteral("5"));
    // Seconds: kNowMs / 1000.
    EXPECT_EQ(request.field(QStringLiteral("time")), QStringLiteral("1700000000"));
    // The expected sign is the hex MD5 of the time and type fields written as name-value pairs,
    // with the same fixed text at both ends.
    const QByteArray salted = "kLqtime1700000000type5kLq";
    EXPECT_EQ(request.field(QStringLiteral("sign")),
              QString::fromLatin1(QCryptographicHash::hash(salted, QCryptographicHash::Md5).toHex()));
    // Names keep the order of the reply.
    EXPECT_EQ(block->categoryNameArray(), (QStringList{"女装", "男装", "美妆"}));
    EXPECT_EQ(block->tiles().size(), 3);
}

TEST_F(XYFindGoodsViewTest, AnEmptyListSaysSoAndARefusalSaysNothing)
{
    server_.setReply(kGetCates, ScriptedServer::Reply::json(R"({"success": 1, "data": []})"));
    auto* block = new XYFindGoodsView(QRect(0, 100, 375, 510), screen_->view());
    // The reply is asynchronous, so the test waits for the error HUD the empty list produces.
    ASSERT_TRUE(waitFor([] { return Hud::progress().kind() == Hud::Kind::Error; }));
    EXPECT_EQ(Hud::progress().text(), QStringLiteral("没有更多数据了"));
    EXPECT_TRUE(block->tiles().isEmpty());

    // The HUD is dismissed so that the later checks see only what the refusal does.
    Hud::progress().dismiss();
    server_.setReply(kGetCates,
                     ScriptedServer::Reply::json(R"({"success": 0, "msg": "参数错误", "data": []})"));
    block->Refresh(1);
    // Waiting for the second request makes sure the refusal has been asked for before its reply is
    // swapped out.
    ASSERT_TRUE(waitFor([&] { return server_.requestCount() == 2; }));
    // The next answer comes after the refusal's.
    server_.setReply(kGetCates, ScriptedServer::Reply::json(R"({"success": 1, "data": [{"id": "1"}]})"));
    block->Refresh(1);
    // One category already yields two tiles, because both large tiles always appear.
    ASSERT_TRUE(waitFor([&] { return block->tiles().size() == 2; }));
    // The refusal shows no message and leaves the progress HUD with no kind.
    EXPECT_FALSE(Hud::message().isVisible());
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::None);
}
