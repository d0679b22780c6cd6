#pragma once

#include <QString>
#include <QVariantMap>

// "act=api&ctrl=getOrder": the user's rebate orders of a source ("o_type" 1 Taobao, 2 mall) in a
// settlement state ("statu" 0 all, 1 unsettled, 2 settled). A list asks page by page; a count asks
// without a page and counts what comes. Each carries the stored login token, or the empty text.
namespace OrderRequest {

inline const QString kRequest = QStringLiteral("act=api&ctrl=getOrder");

// A list's page, "statu" as the text the list keeps.
QVariantMap pageFields(int type, const QString& statu, int page);
// A count: "statu" as a number and no "p".
QVariantMap countFields(int type, int statu);

} // namespace OrderRequest
