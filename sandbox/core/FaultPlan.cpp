/*
 * Reads fault words into a FaultPlan and writes them back for the log. add tries the "delay:" and
 * "msg:" forms first, then the exact flag names. It returns false for anything else and leaves the
 * plan as it was. describe lists the set faults in a fixed order, joined by commas.
 */
#include "sandbox/core/FaultPlan.h"

#include <cmath>

namespace {
const QString kDelay = QStringLiteral("delay:");
const QString kMsg = QStringLiteral("msg:");

std::optional<qint64> delayMsOf(const QString& seconds)
{
    bool isNumber = false;
    const double value = seconds.toDouble(&isNumber);
    // Only seconds above 0 and up to an hour are accepted: "25" gives 25000 ms and "2.5" gives
    // 2500, while "0", "-1", "nan" and "3601" are rejected.
    if (!isNumber || !std::isfinite(value) || value <= 0 || value > 3600)
        return std::nullopt;
    return std::llround(value * 1000);
}
} // namespace

bool FaultPlan::add(const QString& fault)
{
    // A later delay for the same plan replaces the earlier one, and an invalid delay leaves the
    // old one in place.
    if (fault.startsWith(kDelay)) {
        const auto ms = delayMsOf(fault.mid(kDelay.size()));
        if (ms)
            delayMs = *ms;
        return ms.has_value();
    }
    // A bare "msg:" fails this test, then matches no flag name, so an empty message is rejected.
    if (fault.startsWith(kMsg) && fault.size() > kMsg.size()) {
        msg = fault.mid(kMsg.size());
        return true;
    }
    bool* flag = fault == QLatin1String("status500")     ? &status500
                 : fault == QLatin1String("notjson")     ? &notJson
                 : fault == QLatin1String("successtype") ? &flipSuccessType
                 : fault == QLatin1String("status404")   ? &status404
                 : fault == QLatin1String("errcode")     ? &errcode
                                                         : nullptr;
    if (flag)
        *flag = true;
    return flag != nullptr;
}

QString FaultPlan::describe() const
{
    QStringList parts;
    if (delayMs > 0)
        parts.append(kDelay + QString::number(static_cast<double>(delayMs) / 1000.0));
    if (status500)
        parts.append(QStringLiteral("status500"));
    if (notJson)
        parts.append(QStringLiteral("notjson"));
    if (flipSuccessType)
        parts.append(QStringLiteral("successtype"));
    if (status404)
        parts.append(QStringLiteral("status404"));
    if (errcode)
        parts.append(QStringLiteral("errcode"));
    if (msg)
        parts.append(kMsg + *msg);
    return parts.join(u',');
}
