/*
 * Maps each "shakerecord" reply key to the member of the same name, all as text; the table is
 * built once, on the first call.
 */
#include "promotions/ShakehistoryModel.h"

const ModelProperties<ShakehistoryModel>& ShakehistoryModel::properties()
{
    using M = ShakehistoryModel;
    static const ModelProperties<M> table{{"audit_status", &M::audit_status},
                                          {"uid", &M::uid},
                                          {"time", &M::time},
                                          {"id", &M::id},
                                          {"data", &M::data},
                                          {"status", &M::status},
                                          {"type", &M::type},
                                          {"info", &M::info}};
    return table;
}
