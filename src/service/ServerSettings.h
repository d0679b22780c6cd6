#pragma once

#include <QString>
#include <QStringList>

// The settings that start-up copies from the service into the user defaults under the service's
// own names, and the home layout heights it stores beside them.
namespace ServerSettings {

inline const QString kTaoKePid = QStringLiteral("TaoKePid");
inline const QString kAppStoreUrl = QStringLiteral("AppStoreUrl");
inline const QString kAppleAppID = QStringLiteral("AppleAppID");
inline const QString kContactUs = QStringLiteral("ContactUs");
inline const QString kContactPhone = QStringLiteral("ContactPhone");
inline const QString kDefaultImg = QStringLiteral("defaultImg");
inline const QString kAppDisplayName = QStringLiteral("AppDisplayName");
inline const QString kAppLogo = QStringLiteral("AppLogo");
inline const QString kCompanyName = QStringLiteral("CompanyName");
inline const QString kCustomUnit = QStringLiteral("CustomUnit");
inline const QString kExtendreg = QStringLiteral("extendreg");
inline const QString kCheckVersion = QStringLiteral("checkVersion");

inline const QString kLaunchImg = QStringLiteral("launchImg");
inline const QString kMenuHeight = QStringLiteral("height");
inline const QString kFindGoodsHeight = QStringLiteral("FindGoods");

// The twelve keys, in the order start-up copies them.
QStringList keys();

// The reduced interface for store review: "extendreg" is stored (any value) and the running
// version equals "checkVersion". The shell then has four tabs and the home screen its native list.
bool showsReducedInterface();

// The running version ("CFBundleShortVersionString").
QString runningVersion();

} // namespace ServerSettings
