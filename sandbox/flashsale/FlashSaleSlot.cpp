/*
 * Cuts time into slots of a fixed length, aligned to multiples of that length, and names each slot
 * by its start as Beijing "HH:mm". around builds five slots, from one before the running slot to
 * three after it. find looks a label up among those five, so any lookup only ever sees slots near
 * now.
 */
#include "sandbox/flashsale/FlashSaleSlot.h"

#include "sandbox/core/BeijingTime.h"

namespace {
constexpr int kSlotsOver = 1;
constexpr int kSlotsComing = 3;
} // namespace

QString FlashSaleSlot::stateText() const
{
    switch (state) {
    case State::Over:
        return QStringLiteral("已结束");
    case State::Running:
        return QStringLiteral("疯抢中");
    case State::Coming:
        break;
    }
    return QStringLiteral("即将开始");
}

QList<FlashSaleSlot> FlashSaleSlot::around(qint64 now, qint64 slotSeconds)
{
    // A slot length below 1 is raised to 1 so the divisions cannot fail.
    const qint64 length = qMax<qint64>(1, slotSeconds);
    // This is the index of the running slot. With a 7200 s length and now 36500, running is 5, and
    // the slots span 28800 to 64800.
    const qint64 running = now / length;
    QList<FlashSaleSlot> slots;
    for (qint64 n = running - kSlotsOver; n <= running + kSlotsComing; ++n) {
        FlashSaleSlot slot;
        slot.start = n * length;
        slot.end = slot.start + length;
        slot.label = BeijingTime::text(slot.start, QStringLiteral("HH:mm"));
        slot.state = n < running ? State::Over : n == running ? State::Running : State::Coming;
        slots.append(slot);
    }
    return slots;
}

FlashSaleSlot FlashSaleSlot::find(const QString& label, qint64 now, qint64 slotSeconds)
{
    for (const FlashSaleSlot& slot : around(now, slotSeconds)) {
        if (slot.label == label)
            return slot;
    }
    return {};
}
