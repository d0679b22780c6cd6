#pragma once

#include "platform/ui/TabBarItem.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>

// One button of the custom tab bar: the item's image over its title, pink when selected. It has no
// pressed look: the tab changes as the finger goes down, so the selection is the feedback.
class XYTabBarButton : public QAbstractButton
{
    Q_OBJECT

public:
    static QColor selectedTitleColor() { return QColor(244, 62, 121); }

    explicit XYTabBarButton(QWidget* parent = nullptr);

    TabBarItem* item() const { return item_; }
    // Takes the item's title, image and selected image.
    void setItem(TabBarItem* item);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    QPixmap image() const { return image_; }
    QPixmap selectedImage() const { return selectedImage_; }
    // Where the image and the title are drawn: the top 60 % and the rest below it.
    QRect imageRect() const;
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<TabBarItem> item_;
    QPixmap image_;
    QPixmap selectedImage_;
    bool selected_ = false;
    int tag_ = 0;
};
