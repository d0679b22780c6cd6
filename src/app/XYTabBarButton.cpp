/*
 * Draws one tab-bar button: the item's image centred in the top part and its title centred in the
 * strip below. setItem copies the title and both pictures out of the item, and setSelected only
 * stores the flag; both ask for a repaint. paintEvent then picks the selected picture when the
 * button is selected and that picture exists, and the plain one otherwise. The title is drawn in
 * the selected colour or in black.
 */
#include "app/XYTabBarButton.h"

#include "platform/ui/Font.h"
#include "platform/ui/TabBarItem.h"

#include <QPainter>

namespace {
constexpr qreal kImageRatio = 0.6;
constexpr qreal kTitleFontSize = 11;
} // namespace

XYTabBarButton::XYTabBarButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("XYTabBarButton"));
    setFont(Font::systemFontOfSize(kTitleFontSize));
}

void XYTabBarButton::setItem(TabBarItem* item)
{
    item_ = item;
    // A null item clears the title and both pictures, so the button paints nothing until it is
    // given an item again.
    setText(item ? item->title() : QString());
    image_ = item ? item->image() : QPixmap();
    selectedImage_ = item ? item->selectedImage() : QPixmap();
    update();
}

void XYTabBarButton::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

QRect XYTabBarButton::imageRect() const
{
    // The image takes the top 60 % of the height, rounded. For example, a height of 49 gives
    // qRound(29.4) = 29 rows.
    return {0, 0, width(), qRound(height() * kImageRatio)};
}

QRect XYTabBarButton::titleRect() const
{
    // This uses the same rounding as imageRect, so the two areas meet with no gap and no overlap.
    // With a height of 49 the title gets rows 29 to 48, which is 20 rows.
    const int top = qRound(height() * kImageRatio);
    return {0, top, width(), height() - top};
}

// Neither state draws anything for being pressed.
void XYTabBarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // If the button is selected but has no selected picture, it falls back to the plain image
    // instead of drawing nothing.
    const QPixmap& picture = selected_ && !selectedImage_.isNull() ? selectedImage_ : image_;
    if (!picture.isNull()) {
        const QSizeF size = picture.deviceIndependentSize();
        const QRectF area(imageRect());
        // The picture is drawn at its device-independent size and is not scaled to the area, so a
        // high-density pixmap keeps its point size. A picture larger than the area spreads past
        // it.
        const QPointF origin(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
        painter.drawPixmap(QRectF(origin, size), picture, QRectF(picture.rect()));
    }
    painter.setFont(font());
    painter.setPen(selected_ ? selectedTitleColor() : QColor(Qt::black));
    painter.drawText(titleRect(), Qt::AlignCenter, text());
}
