#pragma once

#include "platform/ui/TableViewCell.h"

class ImageView;
class QLabel;

// A row of the contact screen: an icon, a text and a disclosure arrow on white.
class ContactCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 50;

    explicit ContactCell(QWidget* parent);

    ImageView* imageView() const { return imageView_; }
    QLabel* textLabel() const { return textLabel_; }

    void setRow(const QString& image, const QString& text);

protected:
    void layoutSubviews() override;

private:
    ImageView* imageView_;
    QLabel* textLabel_;
    ImageView* arrow_;
};
