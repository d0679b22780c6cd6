#pragma once

#include <QString>

// How the trade SDK shows a page: pushed on the caller's navigation stack, or presented from it.
struct TradeShowParams
{
    bool isNeedPush = true;
    int openType = 0;
    // Appended to the page's tracking parameters (the buy page passes its goods id).
    QString trackValue;
};
