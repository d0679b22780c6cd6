#pragma once

#include "platform/ui/TabBarItem.h"

#include <QAbstractButton>
#include <QPointer>

// The tab bar's own button for one item: the image (or the selected image) above the title, the
// title in the bar's colours. It is a control, so a screen that lays its own bar over the tab bar
// can find and remove these buttons.
class TabBarButton : public QAbstractButton
{
    Q_OBJECT

public:
    TabBarButton(TabBarItem* item, QWidget* parent);

    TabBarItem* item() const { return item_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setColors(const QColor& normal, const QColor& selected);

    QSize sizeHint() const override { return {75, 49}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<TabBarItem> item_;
    bool selected_ = false;
    QColor normalColor_;
    QColor selectedColor_;
};
