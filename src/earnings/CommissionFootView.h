#pragma once

#include "earnings/FXQuickView.h"

// The promotion page's share tiles: WeChat, Moments, Weibo, QQ. A tap reports the tile's index.
class CommissionFootView : public FXQuickView
{
    Q_OBJECT

public:
    // The platform each tile shares to, by index.
    static const QStringList& platforms();

    CommissionFootView(const QRect& frame, std::function<void(int index)> onTapMenuView, QWidget* parent);
};
