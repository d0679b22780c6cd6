#pragma once

#include "platform/foundation/ModelProperties.h"

#include <QString>

// A sub-category of the category tab, one element of "act=api&ctrl=getCatesChild".
class CategoryListModel
{
public:
    qint64 success = 0;
    QString msg;
    QString id;
    QString category_name;
    QString title;
    // The tile's picture.
    QString img1;

    static const ModelProperties<CategoryListModel>& properties();
};
