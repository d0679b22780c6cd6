/*
 * Paints one tab bar item as a button. The constructor copies the item's title into the button
 * text and copies it again, with a repaint, each time the item emits changed. setSelected and
 * setColors only store state and repaint. paintEvent reads that state to pick the image and the
 * pen colour, and draws either the title alone or the image above the title.
 */
#include "platform/ui/TabBarButton.h"

#include "platform/ui/Font.h"
#include "platform/ui/TabBarItem.h"

#include <QPainter>

namespace {
// The top band that holds the image, with 4 pixels of padding at its top; the title band starts
// right below it, at y 32.
constexpr int kImageAreaHeight = 32;
constexpr int kTitleHeight = 14;
} // namespace

TabBarButton::TabBarButton(TabBarItem* item, QWidget* parent) : QAbstractButton(parent), item_(item)
{
    setObjectName(QStringLiteral("tabBarButton"));
    setFont(Font::systemFontOfSize(10));
    if (item_) {
        setText(item_->title());
        // The button is the connection's context, so the lambda is disconnected when the button is
        // destroyed.
        connect(item_, &TabBarItem::changed, this, [this] {
            setText(item_->title());
            update();
        });
    }
}

void TabBarButton::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

void TabBarButton::setColors(const QColor& normal, const QColor& selected)
{
    normalColor_ = normal;
    selectedColor_ = selected;
    update();
}

void TabBarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The selected image is used only while selected and only if it is non-null; otherwise the
    // normal image is used. Without an item the pixmap is null, which takes the text-only path
    // below.
    const QPixmap image = item_ && selected_ && !item_->selectedImage().isNull() ? item_->selectedImage()
                          : item_                                                ? item_->image()
                                                                                 : QPixmap();
    painter.setPen(selected_ ? selectedColor_ : normalColor_);
    painter.setFont(font());
    // With no image the title is centred in the whole button rather than placed in the title band.
    if (image.isNull()) {
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    // Each side is clamped on its own, to the button width and to 28 pixels of height. A 40 by 20
    // image stays 40 by 20, and a 30 by 40 image is drawn 30 by 28.
    const QSizeF size = image.deviceIndependentSize().boundedTo(QSizeF(width(), kImageAreaHeight - 4));
    // Centres the image across the button and within the band from y 4 to y 32. For example, a
    // 20-high image gets y = 4 + (28 - 20) / 2 = 8.
    const QPointF origin((width() - size.width()) / 2, 4 + (kImageAreaHeight - 4 - size.height()) / 2);
    painter.drawPixmap(QRectF(origin, size), image, QRectF(image.rect()));
    // The title sits in the 14-pixel band from y 32, top-aligned.
    painter.drawText(QRect(0, kImageAreaHeight, width(), kTitleHeight), Qt::AlignHCenter | Qt::AlignTop,
                     text());
}
