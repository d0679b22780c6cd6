#pragma once

#include <QString>

struct SampleGood;

// The look of the marketplace's pages: the platform's orange, goods cards, a bottom action bar.
namespace MarketStyle {

QString css();
// The shop's badge: "天猫", "淘宝" or "京东".
QString shopBadge(const SampleGood& good);
// Small line icons for the action bar.
QString shopIcon();
QString cartIcon();

} // namespace MarketStyle
