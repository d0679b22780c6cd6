/*
 * Draws a tab bar: a background image or tint colour, one button per item in equal widths, and a
 * one-point hairline kept on top. setItems replaces the buttons and wires each press to itemTapped
 * with its index. Selection and colour changes reach every live button through updateButtons, and
 * a resize lays the buttons out again. Visibility combines the owner's flag with suppression, and
 * visibilityChanged fires only when that combined state flips.
 */
#include "platform/ui/TabBar.h"

#include "platform/foundation/MainQueue.h"
#include "platform/ui/TabBarButton.h"

#include <QChildEvent>
#include <QPainter>

TabBar::TabBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tabBar"));
    // A translucent dark strip that ignores the mouse; resizeEvent sizes it to the top pixel row.
    hairline_ = new QWidget(this);
    hairline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hairline_->setAutoFillBackground(true);
    QPalette palette = hairline_->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0, 77));
    hairline_->setPalette(palette);
}

void TabBar::setItems(const QList<TabBarItem*>& items)
{
    // Old buttons are hidden at once because deleteLater only removes them on a later turn of the
    // event loop; the QPointer check skips any that are already gone.
    for (const QPointer<TabBarButton>& button : std::as_const(buttons_)) {
        if (button) {
            button->hide();
            button->deleteLater();
        }
    }
    buttons_.clear();
    for (TabBarItem* item : items) {
        auto* button = new TabBarButton(item, this);
        // The index is the button's position in buttons_, which follows the order of items.
        const int index = static_cast<int>(buttons_.size());
        // The tab changes as the finger goes down, as on the phone.
        connect(button, &QAbstractButton::pressed, this, [this, index] { Q_EMIT itemTapped(index); });
        buttons_.append(button);
        // Beneath any bar a screen has laid over this one.
        button->lower();
        button->show();
    }
    updateButtons();
    layoutButtons();
}

void TabBar::setSelectedIndex(int index)
{
    // There is no range check: an index that matches no button, such as the default -1, leaves
    // every button unselected.
    selectedIndex_ = index;
    updateButtons();
}

QList<TabBarButton*> TabBar::buttons() const
{
    QList<TabBarButton*> alive;
    for (const QPointer<TabBarButton>& button : buttons_) {
        // Buttons that were deleted or moved to another parent are left out, so layoutButtons
        // spreads only the ones that remain.
        if (button && button->parentWidget() == this)
            alive.append(button);
    }
    return alive;
}

void TabBar::setTintColor(const QColor& color)
{
    tintColor_ = color;
    updateButtons();
}

void TabBar::setUnselectedItemTintColor(const QColor& color)
{
    unselectedTintColor_ = color;
    updateButtons();
}

void TabBar::setBarTintColor(const QColor& color)
{
    barTintColor_ = color;
    update();
}

void TabBar::setBackgroundImage(const QPixmap& image)
{
    backgroundImage_ = image;
    update();
}

void TabBar::setShadowHidden(bool hidden)
{
    shadowHidden_ = hidden;
    hairline_->setHidden(hidden);
}

void TabBar::setVisible(bool visible)
{
    const bool wasShowing = isShowing();
    // Records only the owner's wish; the widget itself shows when suppression also allows it.
    hiddenByOwner_ = !visible;
    applyVisibility(wasShowing);
}

void TabBar::setSuppressed(bool suppressed)
{
    const bool wasShowing = isShowing();
    suppressed_ = suppressed;
    applyVisibility(wasShowing);
}

void TabBar::applyVisibility(bool wasShowing)
{
    QWidget::setVisible(isShowing());
    // For example, suppressing a bar the owner has already hidden changes nothing visible and
    // emits nothing.
    if (isShowing() != wasShowing)
        Q_EMIT visibilityChanged();
}

void TabBar::updateButtons()
{
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        if (!buttons_.at(i))
            continue;
        buttons_.at(i)->setColors(unselectedTintColor_, tintColor_);
        buttons_.at(i)->setSelected(i == selectedIndex_);
    }
}

void TabBar::layoutButtons()
{
    const QList<TabBarButton*> shown = buttons();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Each edge is computed from the full width, so widths add up without gaps: at width 320
        // with 3 buttons the edges are 0, 106, 213 and 320.
        const int left = static_cast<int>(i * width() / shown.size());
        const int right = static_cast<int>((i + 1) * width() / shown.size());
        shown.at(i)->setGeometry(left, 0, right - left, height());
    }
}

void TabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    hairline_->setGeometry(0, 0, width(), 1);
    layoutButtons();
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!backgroundImage_.isNull())
        painter.drawPixmap(rect(), backgroundImage_);
    else
        painter.fillRect(rect(), barTintColor_);
}

void TabBar::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // hairline_ is still null while the hairline itself is being added in the constructor. The
    // raise waits a turn so that it runs after the code adding the child has finished stacking it.
    if (event->type() == QEvent::ChildAdded && hairline_ && event->child() != hairline_)
        MainQueue::async(this, [this] { hairline_->raise(); });
}
