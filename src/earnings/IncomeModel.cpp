/*
 * The key table that lets ModelMapper fill money0 to money3 from the reply's fields of those
 * names.
 */
#include "earnings/IncomeModel.h"

const ModelProperties<IncomeModel>& IncomeModel::properties()
{
    using M = IncomeModel;
    static const ModelProperties<M> table{
        {"money0", &M::money0}, {"money1", &M::money1}, {"money2", &M::money2}, {"money3", &M::money3}};
    return table;
}
