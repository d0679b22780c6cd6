#pragma once

// Hears of taps on the goods detail header.
class KLProductDetailHeaderViewDelegate
{
public:
    virtual ~KLProductDetailHeaderViewDelegate() = default;
    virtual void couponViewOnClicked() = 0;
};
