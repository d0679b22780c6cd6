/*
 * Counts each vibration in a process-wide static that count reads back, logging every one.
 */
#include "platform/sdk/Vibration.h"

#include "platform/foundation/Log.h"

namespace {
int& made()
{
    static int vibrations = 0;
    return vibrations;
}
} // namespace

void Vibration::vibrate()
{
    ++made();
    Log::write(QStringLiteral("vibrate"));
}

int Vibration::count()
{
    return made();
}
