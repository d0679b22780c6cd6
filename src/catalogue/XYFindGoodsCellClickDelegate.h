#pragma once

// Hears taps on the tiles of the find-goods block.
class XYFindGoodsCellClickDelegate
{
public:
    // The tapped tile's number, from 1: the large tiles 1 and 2, then the small ones in order.
    virtual void OnTapGoodsView(int index) = 0;

protected:
    ~XYFindGoodsCellClickDelegate() = default;
};
