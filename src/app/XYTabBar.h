#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class TabBarItem;
class XYTabBarButton;
class tabbarDelegate;

// The shell's own tab bar, laid over the system one: equal-width buttons in the order the tabs were
// added, each tagged with its index, choosing its tab as the finger goes down.
class XYTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit XYTabBar(QWidget* parent = nullptr);

    // Not owned; the delegate clears itself before it goes.
    tabbarDelegate* delegate() const { return delegate_; }
    void setDelegate(tabbarDelegate* delegate) { delegate_ = delegate; }
    XYTabBarButton* selectedButton() const;
    // In the order added.
    QList<XYTabBarButton*> buttons() const;

    // Adds a button for the item; the first button added starts selected.
    void addTabBarButtonWithItem(TabBarItem* item);
    // Tells the delegate, then makes the button the selected one (again, when it already is).
    void buttonClick(XYTabBarButton* button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutSubviews();

    tabbarDelegate* delegate_ = nullptr;
    QList<QPointer<XYTabBarButton>> buttons_;
    QPointer<XYTabBarButton> selectedButton_;
};
