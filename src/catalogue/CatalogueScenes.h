#pragma once

#include <QString>

// The catalogue's storyboard scenes, by the names callers instantiate them with.
namespace CatalogueScenes {
inline const QString kMainStoryboard = QStringLiteral("Main");
inline const QString kHightRebatesScene = QStringLiteral("SecondVC");
inline const QString kShopRebatesStoryboard = QStringLiteral("ShopRebates");
inline const QString kRebatesScene = QStringLiteral("RebatesVC");
inline const QString kShopRebatesScene = QStringLiteral("ShopRebatesVC");
inline const QString kTBRebatesScene = QStringLiteral("TBRebatesVC");
inline const QString kBrandStoryboard = QStringLiteral("MainStoryboard");
inline const QString kBrandScene = QStringLiteral("BrandVC");
inline const QString kBrandBaseScene = QStringLiteral("BrandBaseVC");
inline const QString kBrandViewScene = QStringLiteral("BrandView");
inline const QString kWillViewScene = QStringLiteral("WillView");
} // namespace CatalogueScenes

// Registers the scenes with the Storyboard registry; start-up calls it once.
void registerCatalogueScenes();
