/*
 * The key table that lets ModelMapper fill an entry from id, nickname, count and returnf.
 */
#include "earnings/InvitTopThreeModel.h"

const ModelProperties<InvitTopThreeModel>& InvitTopThreeModel::properties()
{
    using M = InvitTopThreeModel;
    static const ModelProperties<M> table{
        {"id", &M::id}, {"nickname", &M::nickname}, {"count", &M::count}, {"returnf", &M::returnf}};
    return table;
}
