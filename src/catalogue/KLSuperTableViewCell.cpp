/*
 * Passes false on to the base cell, so a row is never drawn selected.
 */
#include "catalogue/KLSuperTableViewCell.h"

void KLSuperTableViewCell::setSelected(bool selected, bool animated)
{
    Q_UNUSED(selected)
    TableViewCell::setSelected(false, animated);
}
