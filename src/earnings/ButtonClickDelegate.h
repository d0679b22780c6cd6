#pragma once

// Told which button of a cell was tapped, by the button's tag.
class ButtonClickDelegate
{
public:
    virtual void ButtonClickMethod(int tag) = 0;

protected:
    ~ButtonClickDelegate() = default;
};
