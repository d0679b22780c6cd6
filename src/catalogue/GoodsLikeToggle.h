#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class LikeButton;

// The like toggle of the goods cells: a tap on the heart adds the good to the user's favourites or
// removes it. A logged-out user is told to log in and left with an empty heart. While a request is
// under way the heart takes no taps; a refusal or a transport failure puts it back as it was.
class GoodsLikeToggle : public QObject
{
    Q_OBJECT

public:
    static inline const QString kAddRequest = QStringLiteral("act=api&ctrl=addmylike");
    static inline const QString kDeleteRequest = QStringLiteral("act=api&ctrl=deletemylike");
    static inline const QString kLikeLoginText = QStringLiteral("登录之后才可以喜欢商品");
    static inline const QString kDeleteLoginText = QStringLiteral("登录之后才可以删除商品");
    static inline const QString kAddedText = QStringLiteral("已添加到我的喜欢列表");
    static inline const QString kDeletedText = QStringLiteral("已取消喜欢");

    // The signed body of both requests: "sign", "time", "goodsid" and "token" (the stored login token
    // or the empty text).
    static QVariantMap fields(const QString& goodsId);

    // Handles the button's taps; belongs to the button.
    explicit GoodsLikeToggle(LikeButton* button);

    // Shows a row's good on the heart. A reply still under way for the good shown before no longer
    // touches the heart.
    void show(const QString& goodsId, bool liked);
    // Runs after the heart flipped on a tap.
    void toggleGoodsLike();
    void addMyLikeMethod(const QString& goodsId);
    void deleteMyLikeMethod(const QString& goodsId);

private:
    void send(const QString& request, const QString& goodsId, bool liked, const QString& successText);
    // The request of that fill is over: the heart takes taps again and, unless the request went
    // through, shows the state before the tap.
    void settle(quint64 fill, bool wentThrough, bool liked);

    LikeButton* button_;
    // Counts the fills, so that a reply knows whether the heart still shows its good.
    quint64 fill_ = 0;
};
