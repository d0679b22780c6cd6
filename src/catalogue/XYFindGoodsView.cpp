/*
 * Fetches the find-goods categories and shows them as tiles. The constructor and Refresh post a
 * signed request; on success the reply's data fills categoryDataArray_ and categoryNameArray_, and
 * addContentView swaps in a fresh layer of tiles. Each tile's frame comes from tileFrame, and a
 * tap passes the tile's index plus one to the delegate.
 */
#include "catalogue/XYFindGoodsView.h"

#include "catalogue/XYFindFirstView.h"
#include "catalogue/XYFindGoodsCellClickDelegate.h"
#include "catalogue/XYFindSecondView.h"
#include "kit/TapGesture.h"
#include "platform/foundation/ModelMapper.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "service/Times.h"
#include "service/XYNetworkAPI.h"

XYFindGoodsView::XYFindGoodsView(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    loadCategoryNameMethod();
}

void XYFindGoodsView::setDelegate(XYFindGoodsCellClickDelegate* delegate)
{
    delegate_ = delegate;
    delegateObject_ = dynamic_cast<QObject*>(delegate);
}

void XYFindGoodsView::loadCategoryNameMethod()
{
    const QString time = Times::GetNowTimes();
    const QString type = QString::number(kCategoryType);
    // The type goes out as a number, while the signature is built over "time" and "type" each
    // joined with its text value, in that order.
    const QVariantMap body{{QStringLiteral("type"), kCategoryType},
                           {QStringLiteral("time"), time},
                           {QStringLiteral("sign"), Times::GetSignString({QStringLiteral("time") + time,
                                                                          QStringLiteral("type") + type})}};
    XYNetworkAPI::sharedManager().postResultWithParameter(
        body, requestString(),
        [this](const JsonValue& reply) {
            // A refusal is dropped without a word.
            if (!isNumberOne(reply[QStringLiteral("success")]))
                return;
            categoryDataArray_ = ModelMapper::listFrom<XYTitleModel>(reply[QStringLiteral("data")].raw());
            categoryNameArray_.clear();
            for (const XYTitleModel& category : std::as_const(categoryDataArray_))
                categoryNameArray_.append(category.category_name);
            Hud::progress().dismiss();
            // The HUD is dismissed before either outcome; an empty list shows the error message
            // and leaves any earlier tiles in place.
            if (categoryNameArray_.isEmpty())
                Hud::progress().showError(QStringLiteral("没有更多数据了"));
            else
                addContentView(categoryDataArray_);
        },
        [](const QString&) {
            Hud::progress().dismiss();
            XYNetworkAPI::cancelAllRequest();
        },
        this);
}

void XYFindGoodsView::Refresh(int)
{
    loadCategoryNameMethod();
}

QRectF XYFindGoodsView::tileFrame(int index, qreal width)
{
    // With width 375, tile 1 is (187.5, 0, 187.5, 150); tile 7 gives k = 5, column 1, row 1, so
    // (93.75, 270, 93.75, 120).
    if (index < kLargeTiles)
        return QRectF(index * width / kLargeTiles, 0, width / kLargeTiles, kLargeTileHeight);
    const int k = index - kLargeTiles;
    const qreal tileWidth = width / kSmallTilesPerRow;
    return QRectF((k % kSmallTilesPerRow) * tileWidth,
                  kLargeTileHeight + (k / kSmallTilesPerRow) * kSmallTileHeight, tileWidth, kSmallTileHeight);
}

void XYFindGoodsView::addContentView(const QList<XYTitleModel>& categories)
{
    if (content_) {
        // Hidden at once, since deleteLater removes the old layer only when the event loop next
        // runs.
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    content_->setGeometry(rect());
    // The tiles are sized from the screen's width, not from this view's frame.
    const qreal width = Window::screenSize().width();
    // At least two tiles; value() gives a default model for a missing category, so that tile gets
    // empty texts and addresses.
    const auto count = static_cast<int>(std::max<qsizetype>(categories.size(), kLargeTiles));
    for (int i = 0; i < count; ++i)
        addTile(i, categories.value(i), width);
    content_->show();
}

void XYFindGoodsView::addTile(int index, const XYTitleModel& category, qreal width)
{
    const QRectF frame = tileFrame(index, width);
    QWidget* tile = nullptr;
    if (index < kLargeTiles)
        tile = new XYFindFirstView(frame, category.category_name, category.title, category.img1,
                                   category.img2, content_);
    else
        tile = new XYFindSecondView(frame, category.category_name, category.title, category.img1, content_);
    // The index is copied into the tap, so each tile reports its own.
    new TapGesture(tile, [this, index] { OnTapBtnView(index); });
}

QList<QWidget*> XYFindGoodsView::tiles() const
{
    if (!content_)
        return {};
    return content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void XYFindGoodsView::OnTapBtnView(int tag)
{
    // delegateObject_ turns null once the delegate's QObject is destroyed; the 0-based index goes
    // out from 1.
    if (delegate_ && delegateObject_)
        delegate_->OnTapGoodsView(tag + 1);
}
