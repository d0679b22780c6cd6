#pragma once

#include "kit/SuperTableViewCell.h"

class ImageView;
class OneLineLabel;
class QLabel;

// A row of the message centre: the kind's icon and name, its latest line and, only when there is a
// latest message, that message's time.
class MessageCell : public SuperTableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 60;

    // The row as its nib lays it out, awake, its time hidden.
    static MessageCell* loadFromNib(QWidget* parent);

    ImageView* img() const { return img_; }
    QLabel* title() const { return title_; }
    OneLineLabel* messageLbl() const { return messageLbl_; }
    QLabel* date() const { return date_; }

    // The icon, the name and the line; a time shows the date, none leaves it as it is.
    void setRow(const QString& icon, const QString& name, const QString& line, const QString& time);
    // Hides the time again, as a new row has it.
    void prepareForReuse() override;

protected:
    void layoutSubviews() override;

private:
    explicit MessageCell(QWidget* parent);

    ImageView* img_;
    QLabel* title_;
    OneLineLabel* messageLbl_;
    QLabel* date_;
};
