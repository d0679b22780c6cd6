/*
 * A white bar that splits its width evenly among the buttons added for tab items, numbers them by
 * position, and keeps one selected, telling the delegate of each change of selection.
 */
#include "app/XYTabBar.h"

#include "app/XYTabBarButton.h"
#include "app/tabbarDelegate.h"

XYTabBar::XYTabBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("XYTabBar"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

XYTabBarButton* XYTabBar::selectedButton() const
{
    return selectedButton_;
}

QList<XYTabBarButton*> XYTabBar::buttons() const
{
    QList<XYTabBarButton*> alive;
    for (const QPointer<XYTabBarButton>& button : buttons_) {
        if (button)
            alive.append(button);
    }
    return alive;
}

void XYTabBar::addTabBarButtonWithItem(TabBarItem* item)
{
    auto* button = new XYTabBarButton(this);
    button->setItem(item);
    // Selection follows the press, not the release.
    connect(button, &QAbstractButton::pressed, this, [this, button] { buttonClick(button); });
    buttons_.append(button);
    button->show();
    layoutSubviews();
    // The first button added is selected at once, which also reports it to the delegate.
    if (buttons().size() == 1)
        buttonClick(button);
}

void XYTabBar::buttonClick(XYTabBarButton* button)
{
    // The delegate hears first, while selectedButton_ still holds the old one; with none selected,
    // the from tag is 0.
    if (delegate_)
        delegate_->tabBarDidselectedButtonFromTo(this, selectedButton_ ? selectedButton_->tag() : 0,
                                                 button->tag());
    if (selectedButton_)
        selectedButton_->setSelected(false);
    button->setSelected(true);
    selectedButton_ = button;
}

void XYTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void XYTabBar::layoutSubviews()
{
    const QList<XYTabBarButton*> all = buttons();
    const auto count = static_cast<int>(all.size());
    for (int i = 0; i < count; ++i) {
        // Edges come from integer division so the widths add up: a bar 320 wide with three buttons
        // gets edges at 0, 106, 213 and 320.
        const int left = i * width() / count;
        const int right = (i + 1) * width() / count;
        all.at(i)->setGeometry(left, 0, right - left, height());
        all.at(i)->setTag(i);
    }
}
