#pragma once

#include <QList>
#include <QString>

// One flash-sale slot: a stretch of time of the slot length, aligned to multiples of it since 1970,
// named by its local start ("10:00").
struct FlashSaleSlot
{
    enum class State { Over, Running, Coming };

    qint64 start = 0;
    qint64 end = 0;
    QString label;
    State state = State::Coming;

    // "已结束", "疯抢中" or "即将开始", as the session list writes it.
    QString stateText() const;

    // The slots around now: one over, the running one and three coming.
    static QList<FlashSaleSlot> around(qint64 now, qint64 slotSeconds);
    // The slot of that label among those around now; a null slot (label empty) when none has it.
    static FlashSaleSlot find(const QString& label, qint64 now, qint64 slotSeconds);
};
