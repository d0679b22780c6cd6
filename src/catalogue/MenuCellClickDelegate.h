#pragma once

// Hears taps on the entries of an icon menu.
class MenuCellClickDelegate
{
public:
    // The tapped entry's position, from 0.
    virtual void OnTapMenuView(int index) = 0;

protected:
    ~MenuCellClickDelegate() = default;
};
