#pragma once

// Hears the commission row's two buttons, by their tags.
class MidCellBtnClickDelegate
{
public:
    virtual ~MidCellBtnClickDelegate() = default;
    virtual void OnClickMidCellBtn(int tag) = 0;
};
