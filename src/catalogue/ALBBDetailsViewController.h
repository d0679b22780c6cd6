#pragma once

#include "kit/SuperViewController.h"

#include <QVariantMap>

// The buy page: shows a good's marketplace page through the trade SDK, records the foot print and
// reports the orders of a finished trade. Its own view, an empty white page with the back button,
// shows only when it has no item to show; under the trade page the user sees the screen below it.
class ALBBDetailsViewController : public SuperViewController
{
    Q_OBJECT

public:
    static QString purchasedText() { return QStringLiteral("购买成功~"); }

    // The service's goods id, the platform's item id and the item page's address; set before the page
    // is shown.
    void setGoodsId(const QString& goodsId) { goodsId_ = goodsId; }
    void setKelmId(const QString& kelmId) { kelmId_ = kelmId; }
    void setHighcommission_url(const QString& url) { highcommissionUrl_ = url; }
    QString goodsId() const { return goodsId_; }
    QString kelmId() const { return kelmId_; }
    QString highcommission_url() const { return highcommissionUrl_; }

    // What the trade is tracked by: "isv_code", the stored login token followed by the goods id.
    QVariantMap trackParams() const;

    // A page whose item the trade SDK shows only hosts the trade page: the user sees the screen the
    // good was bought from beneath it, never this empty page.
    bool isSeenThrough() const override;

protected:
    void viewDidLoad() override;
    // Deliberately nothing: the trade page over it sets the bar, and the tab bar stays as it is.
    void viewWillAppear(bool animated) override;
    // Back from a trade page left without a trade: this page has nothing of its own to show.
    void viewDidAppear(bool animated) override;
    // Back: pops, then closes what the stack presents.
    void LeftBtnMethod() override;

private:
    // Sends the foot print and shows the item page: its address when there is one (pushed on this
    // page's stack), else the item by its id (presented over this page).
    void getProductDetailMethod(const QString& goodsId, const QString& productId, const QString& wapUrl);
    void showTradePage(const QString& productId, const QString& wapUrl);
    // A trade's end takes the trade page and this page away at once: pushed above it or presented
    // over it, and this page pushed on a list's stack or presented in a stack of its own.
    void closeAfterTrade();

    QString goodsId_;
    QString kelmId_;
    QString highcommissionUrl_;
    bool tradePageShown_ = false;
};
