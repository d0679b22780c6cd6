/*
 * Builds the form fields for the getOrder request: a shared base of token, source and state, plus
 * the page number for a list, then passed through Times::signedFields.
 */
#include "earnings/OrderRequest.h"

#include "service/LoginToken.h"
#include "service/Times.h"

namespace OrderRequest {

namespace {
// statu is a QVariant so a list can send text and a count a number.
QVariantMap fields(int type, const QVariant& statu)
{
    return {{QStringLiteral("token"), LoginToken::read()},
            {QStringLiteral("o_type"), type},
            {QStringLiteral("statu"), statu}};
}
} // namespace

QVariantMap pageFields(int type, const QString& statu, int page)
{
    QVariantMap unsigned_ = fields(type, statu);
    unsigned_.insert(QStringLiteral("p"), page);
    return Times::signedFields(unsigned_);
}

QVariantMap countFields(int type, int statu)
{
    return Times::signedFields(fields(type, statu));
}

} // namespace OrderRequest
