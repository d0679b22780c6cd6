#pragma once

#include "catalogue/KLProductDetailModel.h"

#include <QPointer>
#include <QWidget>

class Carousel;
class KLProductDetailHeaderSubview;
class KLProductDetailHeaderViewDelegate;

// The head of the goods detail: the goods pictures (swiped by hand, never turning by themselves) over
// the text part. It is as tall as its content, and grows or shrinks again with each goods set.
class KLProductDetailHeaderView : public QWidget
{
    Q_OBJECT

public:
    explicit KLProductDetailHeaderView(QWidget* parent = nullptr);

    const KLProductDetailModel& model() const { return model_; }
    void setModel(const KLProductDetailModel& model);
    // The coupon row's text.
    void setCouponDes(const QString& couponDes);
    // Told of taps on the coupon row while it lives; it must be a QObject.
    void setDelegate(KLProductDetailHeaderViewDelegate* delegate);

    Carousel* cycleView() const { return cycleView_; }
    KLProductDetailHeaderSubview* headerSubview() const { return headerSubview_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutSubviews();

    KLProductDetailModel model_;
    Carousel* cycleView_;
    KLProductDetailHeaderSubview* headerSubview_;
    KLProductDetailHeaderViewDelegate* delegate_ = nullptr;
    // The delegate's lifetime, so that a late tap never reaches a freed delegate.
    QPointer<QObject> delegateObject_;
};
