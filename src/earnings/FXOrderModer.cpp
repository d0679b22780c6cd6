/*
 * Lists, for each reply key of a distribution order, the text member it fills, so that a generic
 * mapper can turn a reply object into an FXOrderModer. Each key has the same spelling as its
 * member.
 */
#include "earnings/FXOrderModer.h"

const ModelProperties<FXOrderModer>& FXOrderModer::properties()
{
    using M = FXOrderModer;
    // Built once, on the first call, and handed to every later call. A function-local static is
    // initialised thread-safely, and its key order follows the member order of the header.
    static const ModelProperties<M> table{{"id", &M::id},
                                          {"returnstatus", &M::returnstatus},
                                          {"uid", &M::uid},
                                          {"phone", &M::phone},
                                          {"createDate", &M::createDate},
                                          {"return_commission", &M::return_commission},
                                          {"time", &M::time},
                                          {"type", &M::type},
                                          {"lv", &M::lv},
                                          {"orderId", &M::orderId},
                                          {"commission", &M::commission},
                                          {"nickname", &M::nickname},
                                          {"status", &M::status}};
    return table;
}
