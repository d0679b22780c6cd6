/*
 * Maps the service's JSON keys to the team member's fields. The table is built on the first call
 * and shared after that.
 */
#include "earnings/MyTeamModel.h"

const ModelProperties<MyTeamModel>& MyTeamModel::properties()
{
    using M = MyTeamModel;
    static const ModelProperties<M> table{
        {"id", &M::id},      {"nickname", &M::nickname}, {"phone", &M::phone},
        {"time", &M::time},  {"reg_time", &M::reg_time}, {"j_commission", &M::j_commission},
        {"count", &M::count}};
    return table;
}
