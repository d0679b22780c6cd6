#pragma once

#include "kit/SuperViewController.h"
#include "platform/sdk/ShakeMotion.h"
#include "promotions/ShakeModel.h"

#include <QList>
#include <QPointer>

class ImageView;
class JsonValue;
class OneLineLabel;
class QLabel;
class SecondShakeView;

// The shake-for-goods screen "摇一摇": one featured good on the page, and for each shake of the
// phone a new good from the service with its result message, laid over the page. The page and each
// overlay open the good they show. One shake at a time: from the end of a shake (or the opening)
// until its overlay shows or the service refuses it, further shakes are ignored.
class ShakeViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kShakeRequest = QStringLiteral("act=api&ctrl=shake");
    static inline const QString kShakeMessageRequest = QStringLiteral("act=api&ctrl=shakemessage");
    static inline const QString kStatementPage = QStringLiteral("mod=wap&act=statement");
    // From the end of a motion to the shake request, and from there to the result sound.
    static constexpr qint64 kRequestDelayMs = 500;
    static constexpr qint64 kResultSoundDelayMs = 1500;

    const QList<ShakeModel>& dataArray() const { return dataArray_; }
    QString shakeMsg() const { return shakeMsg_; }
    ShakeMotion* motion() const { return motion_; }
    ImageView* productImg() const { return productImg_; }
    QLabel* productTitle() const { return productTitle_; }
    OneLineLabel* price() const { return price_; }
    OneLineLabel* rebates() const { return rebates_; }

protected:
    void viewDidLoad() override;

private:
    void initPageView();
    void setupNav();
    void RightBtnMethod();
    // use: 1 for the page's good as the screen opens, 0 after a shake.
    void getProductMethod(int use);
    void getShakeInfoMethod();
    void getShareInfoMethod();
    void initViewMethod();
    void AftershakeMethod();
    void OnTapView(const ShakeModel& good);
    void shareMethod();
    void motionBegan();
    void motionEnded(ShakeMotion::Subtype subtype);
    // A refused shake or result: the service's message, the spinner stopped, the shake over.
    void refused(const JsonValue& reply);
    void playShakeSound(const QString& name);
    QString rebatesText(const ShakeModel& good) const;

    QList<ShakeModel> dataArray_;
    QString shakeMsg_;
    // From the opening or the end of a shake until its overlay shows or it fails.
    bool shaking_ = false;
    QPointer<SecondShakeView> overlay_;
    ShakeMotion* motion_ = nullptr;
    QWidget* productBg_ = nullptr;
    ImageView* productImg_ = nullptr;
    QLabel* productTitle_ = nullptr;
    OneLineLabel* price_ = nullptr;
    OneLineLabel* rebates_ = nullptr;
    ImageView* shakeImg_ = nullptr;
};
