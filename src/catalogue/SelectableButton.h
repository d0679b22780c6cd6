#pragma once

#include "platform/ui/Button.h"

// A button with UIKit's selected state: its own title colour and background image while selected.
class SelectableButton : public Button
{
    Q_OBJECT

public:
    explicit SelectableButton(QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setTitleColors(const QColor& normal, const QColor& selected);
    void setBackgroundImages(const QPixmap& normal, const QPixmap& selected);

private:
    void restyle();

    bool selected_ = false;
    QColor normalColor_ = Qt::black;
    QColor selectedColor_ = Qt::black;
    QPixmap normalImage_;
    QPixmap selectedImage_;
};
