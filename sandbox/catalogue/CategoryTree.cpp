/*
 * Builds the category tab's second level from the goods stock. childrenOf turns one top category's
 * product templates into sub-categories with two-digit ids and a colour taken from the stock's
 * palette. records turns them into JSON, with picture URLs named after each child's id. install
 * registers the "getCatesChild" handler and a picture producer for every child of every stock
 * category, so each img1 URL that records writes has a matching image name.
 */
#include "sandbox/catalogue/CategoryTree.h"

#include "sandbox/core/Router.h"
#include "sandbox/core/SandboxContext.h"
#include "sandbox/goods/GoodsStock.h"
#include "sandbox/goods/ProductDrawing.h"
#include "sandbox/images/ImageLibrary.h"

#include <QJsonObject>
#include <QPainter>

namespace CategoryTree {

namespace {
constexpr int kPictureSide = 240;

// Linear search of the stock for the top category, first match wins; null when no stock has that
// cid.
const CategoryStock* stockOf(const QString& parentId)
{
    for (const CategoryStock& stock : GoodsStock::all()) {
        if (stock.cid == parentId)
            return &stock;
    }
    return nullptr;
}

QString pictureName(const SubCategory& child)
{
    return QStringLiteral("subcate-%1").arg(child.id);
}

// The product standing on a soft backdrop of its colour.
QImage picture(const SubCategory& child)
{
    // 240×240 pixels; the backdrop is the product colour lightened to 185%.
    QImage image(kPictureSide, kPictureSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(child.colour.lighter(185));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a 240-pixel side the inset is 38.4, so the product is drawn in a 163.2-pixel square
    // centred on the picture.
    const qreal inset = kPictureSide * 0.16;
    ProductDrawing::draw(painter, child.shape,
                         QRectF(inset, inset, kPictureSide - 2 * inset, kPictureSide - 2 * inset),
                         child.colour);
    return image;
}

ApiReply getCatesChild(const ApiRequest& request)
{
    // The id is trimmed before the lookup; an unknown or empty id still gives a success, with an
    // empty list.
    return ApiReply::success(
        records(childrenOf(request.field(QStringLiteral("id")).trimmed()), request.context()));
}
} // namespace

QList<SubCategory> childrenOf(const QString& parentId)
{
    const CategoryStock* stock = stockOf(parentId);
    if (!stock)
        return {};
    QList<SubCategory> children;
    for (const CategoryStock::Product& product : stock->templates) {
        // Numbering starts at 1, so the third template gets suffix "03" and, under parent "1", id
        // "103".
        const int number = static_cast<int>(children.size()) + 1;
        // The palette index is number modulo its size, so the first child takes the second colour;
        // with three colours, children 1, 2, 3 take colours 1, 2, 0.
        const QColor colour = stock->colours.at(number % stock->colours.size()).colour;
        children.append({parentId + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')), product.label,
                         product.name, product.shape, colour});
    }
    return children;
}

QJsonArray records(const QList<SubCategory>& children, const SandboxContext& context)
{
    QJsonArray list;
    for (const SubCategory& child : children) {
        list.append(QJsonObject{{QStringLiteral("id"), child.id},
                                {QStringLiteral("category_name"), child.name},
                                {QStringLiteral("title"), child.title},
                                {QStringLiteral("img1"), context.imageUrl(pictureName(child))}});
    }
    return list;
}

void install(Router& router, ImageLibrary& images)
{
    router.add(QStringLiteral("act=api&ctrl=getCatesChild"), &getCatesChild);
    for (const CategoryStock& stock : GoodsStock::all()) {
        // Each child is captured by value, because childrenOf returns a temporary list that is
        // gone before the producer runs.
        for (const SubCategory& child : childrenOf(stock.cid))
            images.add(pictureName(child), [child] { return picture(child); });
    }
}

} // namespace CategoryTree
