/*
 * Gives the four share tiles their icons and titles. It also maps each tile index to the platform
 * key that index shares to.
 */
#include "earnings/CommissionFootView.h"

const QStringList& CommissionFootView::platforms()
{
    // A function-local static, built once on the first call. Its order follows the tiles in the
    // constructor: index 0 is wxsession and index 3 is qq.
    static const QStringList list{QStringLiteral("wxsession"), QStringLiteral("wxtimeline"),
                                  QStringLiteral("sina"), QStringLiteral("qq")};
    return list;
}

// The icon names and the titles are listed in the same tile order. A tap calls onTapMenuView with
// the tile's index.
CommissionFootView::CommissionFootView(const QRect& frame, std::function<void(int index)> onTapMenuView,
                                       QWidget* parent)
    : FXQuickView(
          frame,
          {QStringLiteral("weixin"), QStringLiteral("friend"), QStringLiteral("weibo"), QStringLiteral("qq")},
          {QStringLiteral("微信"), QStringLiteral("朋友圈"), QStringLiteral("新浪微博"),
           QStringLiteral("QQ")},
          std::move(onTapMenuView), parent)
{
}
