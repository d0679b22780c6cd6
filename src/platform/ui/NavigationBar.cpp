/*
 * Lays out the top item in a kBarHeight strip at the bottom of the bar: back button, left and
 * right rows working inward from the edges, then the title centred in the room left. The item's
 * holder widget is borrowed: reparented into the bar while that item is on top and released before
 * the item changes or the bar is destroyed. Setters store into look_ and repaint; those that
 * affect tint, font or title colour also relayout or recolour. Painting goes backdrop, then
 * background image or colour, then the shadow line.
 */
#include "platform/ui/NavigationBar.h"

#include "platform/ui/BarButton.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationItem.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int kItemMargin = 16;
constexpr int kItemSpacing = 8;

// A widget sized by the screen keeps its size, as a custom view's frame does; others take their hint.
QSize itemSize(const QWidget* widget)
{
    const QSize hint = widget->sizeHint();
    // A widget resized by explicit code keeps that size; the height is capped at the strip, so a
    // 30x60 view is placed as 30x44.
    QSize size = widget->testAttribute(Qt::WA_Resized) || !hint.isValid() ? widget->size() : hint;
    return size.boundedTo(QSize(QWIDGETSIZE_MAX, NavigationBar::kBarHeight));
}

bool hiddenOnPurpose(const QWidget* widget)
{
    // Only a widget hidden by an explicit hide() is skipped; one simply not shown yet still gets
    // its place.
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}
} // namespace

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent), titleLabel_(new QLabel(this)), backButton_(new BarButton(QString(), this))
{
    setObjectName(QStringLiteral("navigationBar"));
    titleLabel_->setObjectName(QStringLiteral("navigationTitle"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    look_.titleFont = Font::systemFontOfSize(17, QFont::DemiBold);
    titleLabel_->setFont(look_.titleFont);
    backButton_->setObjectName(QStringLiteral("navigationBackButton"));
    backButton_->setStyle(BarButton::Style::Back);
    // layoutItems decides whether it shows.
    backButton_->hide();
    connect(backButton_, &QAbstractButton::clicked, this, &NavigationBar::backButtonClicked);
    // Gives the title the bar style's default colour before any look is set.
    colourTitle();
}

NavigationBar::~NavigationBar()
{
    releaseHolder();
}

void NavigationBar::setTintColor(const QColor& color)
{
    look_.tintColor = color;
    // Tint reaches the back button and row buttons only in layoutItems.
    layoutItems();
    update();
}

void NavigationBar::setBarTintColor(const QColor& color)
{
    look_.barTintColor = color;
    update();
}

void NavigationBar::setTranslucent(bool translucent)
{
    look_.translucent = translucent;
    update();
}

void NavigationBar::setBarStyle(BarStyle style)
{
    look_.barStyle = style;
    colourTitle();
    update();
}

void NavigationBar::setBackgroundImage(const QPixmap& image)
{
    look_.backgroundImage = image;
    update();
}

void NavigationBar::setShadowImage(const QPixmap& image)
{
    look_.shadowImage = image;
    update();
}

void NavigationBar::setShadowHidden(bool hidden)
{
    look_.shadowHidden = hidden;
    update();
}

QColor NavigationBar::titleColor() const
{
    if (look_.titleColor.isValid())
        return look_.titleColor;
    return look_.barStyle == BarStyle::Black ? Qt::white : Qt::black;
}

void NavigationBar::setTitleColor(const QColor& color)
{
    look_.titleColor = color;
    colourTitle();
    update();
}

void NavigationBar::setTitleFont(const QFont& font)
{
    look_.titleFont = font;
    titleLabel_->setFont(font);
    layoutItems();
    update();
}

void NavigationBar::setLook(const NavigationBarLook& look)
{
    look_ = look;
    colourTitle();
    titleLabel_->setFont(look_.titleFont);
    layoutItems();
    update();
}

void NavigationBar::colourTitle()
{
    QPalette palette = titleLabel_->palette();
    palette.setColor(QPalette::WindowText, titleColor());
    titleLabel_->setPalette(palette);
}

void NavigationBar::setTopItem(NavigationItem* item, bool showsBackButton, const QString& backTitle)
{
    // The same item again keeps its connections and holder; only the back button state is updated.
    if (item != item_) {
        releaseHolder();
        // Drops every connection from the old item to this bar.
        if (item_)
            disconnect(item_, nullptr, this, nullptr);
        item_ = item;
        if (item_) {
            connect(item_, &NavigationItem::changed, this, &NavigationBar::layoutItems);
            connect(item_, &QObject::destroyed, this, &NavigationBar::layoutItems);
            holder_ = item_->holder();
            // Reparented into the bar; releaseHolder takes it back out.
            holder_->setParent(this);
            holder_->show();
        }
    }
    showsBackButton_ = showsBackButton;
    backButton_->setText(backTitle);
    layoutItems();
}

QString NavigationBar::titleText() const
{
    return titleLabel_->isHidden() ? QString() : titleLabel_->text();
}

// The holder belongs to its item; it leaves the bar before the bar could delete it.
void NavigationBar::releaseHolder()
{
    // Only if it is still the bar's child; the QPointer is null if it was already deleted.
    if (holder_ && holder_->parentWidget() == this)
        holder_->setParent(nullptr);
    holder_ = nullptr;
}

void NavigationBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutItems();
}

void NavigationBar::layoutItems()
{
    // No back button when any left items exist, even if showsBackButton is true.
    const bool back =
        item_ && showsBackButton_ && !item_->hidesBackButton() && item_->leftBarButtonItems().isEmpty();
    backButton_->setBarTint(look_.tintColor);
    backButton_->setVisible(back);
    int left = kItemMargin;
    if (back) {
        // At most a third of the bar: on a 375 wide bar, 125.
        const int width = std::min(backButton_->sizeHint().width(), this->width() / 3);
        backButton_->setGeometry(0, stripTop(), width, kBarHeight);
        backButton_->raise();
        // The left row starts at the back button's edge without the margin.
        left = width;
    }
    int right = width() - kItemMargin;
    if (holder_) {
        holder_->setGeometry(0, stripTop(), width(), kBarHeight);
        // Keeps the back button above the holder that spans the whole strip.
        holder_->stackUnder(backButton_);
        left = placeRow(item_->leftBarButtonItems(), left, true);
        right = placeRow(item_->rightBarButtonItems(), right, false);
    }
    placeTitle(left, right);
}

// Lays the widgets out from the edge inwards; returns the inner edge of the row.
int NavigationBar::placeRow(const QList<QWidget*>& widgets, int edge, bool fromLeft) const
{
    for (QWidget* widget : widgets) {
        if (hiddenOnPurpose(widget))
            continue;
        if (auto* button = qobject_cast<BarButton*>(widget))
            button->setBarTint(look_.tintColor);
        const QSize size = itemSize(widget);
        const int x = fromLeft ? edge : edge - size.width();
        widget->setGeometry(x, (kBarHeight - size.height()) / 2, size.width(), size.height());
        // From the left with edge 16 and widths 30 and 40: x 16, then 54, and 102 is returned.
        edge = fromLeft ? edge + size.width() + kItemSpacing : edge - size.width() - kItemSpacing;
    }
    return edge;
}

// Centred on the bar when it fits between the items, else centred in the room it has.
void NavigationBar::placeTitle(int left, int right)
{
    QWidget* titleView = item_ ? item_->titleView() : nullptr;
    titleLabel_->setVisible(!titleView && item_);
    // Rows that overlap leave zero room rather than a negative one.
    const int room = std::max(0, right - left);
    const auto centred = [&](int width) {
        const int x = (this->width() - width) / 2;
        // The bar centre, pushed right of left or left of right - width; on a 375 bar with left
        // 150 and right 300, a 100 wide title moves from 137 to 150. When too wide, it starts at
        // left.
        return std::clamp(x, left, std::max(left, right - width));
    };
    if (titleView) {
        const QSize size = itemSize(titleView).boundedTo(QSize(room, kBarHeight));
        titleView->setGeometry(centred(size.width()), (kBarHeight - size.height()) / 2, size.width(),
                               size.height());
        return;
    }
    if (!item_)
        return;
    const QFontMetrics metrics(look_.titleFont);
    const QString text = metrics.elidedText(item_->title(), Qt::ElideRight, room);
    // The text's advance plus 2 px, never more than the room.
    const int width = std::min(room, metrics.horizontalAdvance(text) + 2);
    titleLabel_->setText(text);
    titleLabel_->setGeometry(centred(width), stripTop(), width, kBarHeight);
}

void NavigationBar::setBackdrop(const QColor& backdrop)
{
    if (backdrop == backdrop_)
        return;
    backdrop_ = backdrop;
    update();
}

QColor NavigationBar::backgroundColor() const
{
    QColor color = look_.barTintColor.isValid()        ? look_.barTintColor
                   : look_.barStyle == BarStyle::Black ? QColor(20, 20, 20)
                                                       : QColor(248, 248, 248);
    if (look_.translucent)
        color.setAlphaF(color.alphaF() * 0.94);
    return color;
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The backdrop shows only where the bar colour or image is not opaque.
    if (backdrop_.isValid())
        painter.fillRect(rect(), backdrop_);
    if (!look_.backgroundImage.isNull())
        painter.drawPixmap(rect(), look_.backgroundImage);
    else
        painter.fillRect(rect(), backgroundColor());
    if (look_.shadowHidden)
        return;
    if (look_.shadowImage.isNull()) {
        // A 1 px hairline, black at 77/255 alpha.
        painter.fillRect(QRect(0, height() - 1, width(), 1), QColor(0, 0, 0, 77));
        return;
    }
    // The image's height in device-independent pixels, at least 1, stretched across the bar's
    // width.
    const int lineHeight = std::max(1, static_cast<int>(look_.shadowImage.deviceIndependentSize().height()));
    painter.drawPixmap(QRect(0, height() - lineHeight, width(), lineHeight), look_.shadowImage);
}
