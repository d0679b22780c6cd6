/*
 * Maps the service's JSON keys to the fields of an invited friend's order. The table is built on
 * the first call and shared by every later caller.
 */
#include "earnings/MyInvitModel.h"

const ModelProperties<MyInvitModel>& MyInvitModel::properties()
{
    using M = MyInvitModel;
    static const ModelProperties<M> table{{"uid", &M::uid},   {"fcommission", &M::fcommission},
                                          {"id", &M::id},     {"nickname", &M::nickname},
                                          {"time", &M::time}, {"createDate", &M::createDate},
                                          {"lv", &M::lv},     {"orderStatus", &M::orderStatus}};
    return table;
}
