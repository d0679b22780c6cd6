#pragma once

#include "sandbox/core/SignatureVerdict.h"

#include <QMap>
#include <QString>

// The service's acceptance test of a signed body.
namespace SignatureCheck {

// How far "time" may lie from now, either way.
inline constexpr qint64 kTimeWindowSeconds = 10 * 60;

// "time" must be whole seconds within the window of nowMs; "sign" must be the signature, with the
// salt, over the pieces of every other field.
SignatureVerdict check(const QMap<QString, QString>& fields, qint64 nowMs, const QString& salt);

} // namespace SignatureCheck
