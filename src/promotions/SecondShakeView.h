#pragma once

#include <QWidget>

class Button;
class ImageView;
class OneLineLabel;
class QLabel;

// The result of a shake, laid over the whole shake screen: the message, the good's card, the share
// control and a close button, which takes the overlay away. The screen fills it and wires its taps.
class SecondShakeView : public QWidget
{
    Q_OBJECT

public:
    explicit SecondShakeView(QWidget* parent);

    // The card: a tap on it opens the good.
    QWidget* shakeBg() const { return shakeBg_; }
    ImageView* productImg() const { return productImg_; }
    QLabel* productTitle() const { return productTitle_; }
    QLabel* costPrice() const { return costPrice_; }
    OneLineLabel* price() const { return price_; }
    OneLineLabel* rebates() const { return rebates_; }
    QLabel* shakeInfo() const { return shakeInfo_; }
    QWidget* shareBtnView() const { return shareBtnView_; }
    Button* closeBtn() const { return closeBtn_; }

private:
    void layoutCard(const QRect& card);

    QWidget* shakeBg_;
    ImageView* productImg_;
    QLabel* productTitle_;
    QLabel* costPrice_;
    OneLineLabel* price_;
    OneLineLabel* rebates_;
    QLabel* shakeInfo_;
    QWidget* shareBtnView_;
    Button* closeBtn_;
};
