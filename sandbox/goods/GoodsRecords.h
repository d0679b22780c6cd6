#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <functional>

class SandboxContext;
struct SampleGood;

// A good as the service writes it into its replies. Every value is a text, except the integer
// "is_mylike", the real "returnbl" and the list "images". Times are written for the moment now
// (epoch seconds); addresses point into the sandbox. Each list writes the keys its client model
// reads, so a reply of one list never carries another list's keys.
namespace GoodsRecords {

// Every key of a good, for one user who has not liked it.
QJsonObject full(const SampleGood& good, const SandboxContext& context, qint64 now);
// A row of the goods grids and product lists ("act=api&ctrl=getgoods" and its relatives).
QJsonObject forRebatesList(const SampleGood& good, const SandboxContext& context, qint64 now);
// A row of the coupon goods list.
QJsonObject forCouponList(const SampleGood& good, const SandboxContext& context, qint64 now);
// The coupon goods detail, with "images": the main picture, then the detail pictures.
QJsonObject forDetail(const SampleGood& good, const SandboxContext& context, qint64 now);
// A row of the user's favourites.
QJsonObject forLikeList(const SampleGood& good, const SandboxContext& context, qint64 now, qint64 uid);
// A row of the user's foot prints; the two times are the texts the list shows.
QJsonObject forFootPrint(const SampleGood& good, const SandboxContext& context, qint64 now, qint64 uid,
                         const QString& firstSeen, const QString& lastSeen);

using Writer = std::function<QJsonObject(const SampleGood&)>;
QJsonArray list(const QList<const SampleGood*>& goods, const Writer& write);

} // namespace GoodsRecords
