#pragma once

#include "platform/ui/TableViewCell.h"

// The base of the coupon list's rows: a row that never shows itself selected.
class KLSuperTableViewCell : public TableViewCell
{
    Q_OBJECT

public:
    using TableViewCell::TableViewCell;

    void setSelected(bool selected, bool animated = false) override;
};
