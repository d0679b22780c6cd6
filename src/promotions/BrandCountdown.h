#pragma once

#include <QString>
#include <QtGlobal>

class XYRebatesModel;

// The countdown strip of a brand sale: a current sale (sort 1) counts to its end, an upcoming one
// (sort 2) to its start; any other sort has no countdown.
namespace BrandCountdown {

bool hasCountdown(int sort);
// Seconds from now (whole seconds since 1970) to the good's end or start; 0 when the good is missing.
qint64 secondsLeft(int sort, const XYRebatesModel* first, qint64 nowS);
// "剩1天 01时00分00秒" or "离开抢剩1天 01时00分00秒".
QString text(int sort, qint64 secondsLeft);

} // namespace BrandCountdown
