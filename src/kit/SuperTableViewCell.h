#pragma once

#include "platform/ui/TableViewCell.h"

class ImageView;

// The base of the list cells built from nibs that end in a 1-point separator line.
class SuperTableViewCell : public TableViewCell
{
    Q_OBJECT

public:
    using TableViewCell::TableViewCell;

    // Adds the separator along the bottom of the content view.
    void awakeFromNib() override;

    // The separator line, or nullptr before the cell has woken from its nib.
    ImageView* separator() const { return separator_; }

protected:
    void layoutSubviews() override;

private:
    void placeSeparator();

    ImageView* separator_ = nullptr;
};
