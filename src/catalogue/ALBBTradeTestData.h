#pragma once

#include <QString>

// Sample values of a trade with the shopping platform, kept for trying the trade SDK by hand.
struct ALBBTradeTestData
{
    QString pageUrl;
    QString itemType;
    QString realItemId;
    QString openItemId1;
    QString skuId1;
    QString openItemId2;
    QString skuId2;
    QString taoKePid;
    QString taoKeUnionId;
    QString promotionparam;
    QString promotiontype;
    QString eticketorderid;
};
