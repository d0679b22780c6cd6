#pragma once

// Told which entry of a cell's icon menu was tapped, by its index.
class FXCellClickDelegate
{
public:
    virtual void OnTapFXMenuView(int index) = 0;

protected:
    ~FXCellClickDelegate() = default;
};
