#pragma once

// Hears the function grid's buttons, by their tags.
class BtnClickDelegate
{
public:
    virtual ~BtnClickDelegate() = default;
    virtual void OnClickBtn(int tag) = 0;
};
