#pragma once

#include <QObject>

// Keeps the finger off every screen while held, as UIApplication's beginIgnoringInteractionEvents
// does: a mouse press is dropped, and so is everything that follows it up to its release, even when
// the block ends in between. Keys, timers and replies go on. Holds nest; the block lasts until the
// last one ends.
class InteractionBlocker : public QObject
{
public:
    static void begin();
    static void end();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit InteractionBlocker(QObject* application);
    static InteractionBlocker& shared();
    // Installed while it blocks or a dropped press is still down; installed anew each time, so that it
    // sees the events before the filters installed since (gesture recognizers).
    void updateFilter();

    int holds_ = 0;
    bool pressDropped_ = false;
    bool installed_ = false;
};
