#pragma once

// An overlay with a way back that the Escape key takes, as a desktop user expects of a dialog: an
// alert, an action sheet, a share panel. The window hands Escape to the topmost one.
class Cancellable
{
public:
    virtual ~Cancellable() = default;

    // Closes as its cancel button would; false when it has none, and it stays.
    virtual bool cancel() = 0;
};
