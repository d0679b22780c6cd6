#pragma once

#include <QString>

// Screens built in code by one subsystem and opened by another, which cannot depend on it: the owner
// registers each under these names in the storyboard registry at start-up.
namespace SharedScenes {
inline const QString kCodeStoryboard = QStringLiteral("Code");
inline const QString kMsgCenterScene = QStringLiteral("MsgCenterViewController");
inline const QString kMyLikeScene = QStringLiteral("MyLikeViewController");
inline const QString kMyFootPrintScene = QStringLiteral("MyFootPrintViewController");
inline const QString kSecKillScene = QStringLiteral("KLHomeSecKillViewController");
inline const QString kInviteScene = QStringLiteral("InviteViewController");
inline const QString kDisCenterScene = QStringLiteral("DisCenterViewController");
// Its page address goes in the property "url", set before the push.
inline const QString kDrawScene = QStringLiteral("DrawViewController");
// The account's Alipay binding and profile screens, which the earnings screens open.
inline const QString kAlipayBindingScene = QStringLiteral("BlindAliPayViewController");
inline const QString kProfileScene = QStringLiteral("ProfileViewController");
inline const QString kFXQRCodeScene = QStringLiteral("FXQRCodeViewController");
inline const QString kShakeHistoryScene = QStringLiteral("ShakeHistoryViewController");
inline const QString kShakeScene = QStringLiteral("ShakeViewController");
// A new cart page for each opening.
inline const QString kShopCarScene = QStringLiteral("ShopCarViewController");

// The order container, a storyboard scene of its own.
inline const QString kOrderStoryboard = QStringLiteral("OrderStoryboard");
inline const QString kOrderBaseScene = QStringLiteral("OrderBaseVC");
} // namespace SharedScenes
