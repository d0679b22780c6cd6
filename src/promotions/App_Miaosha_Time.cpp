/*
 * Maps each key name to the field of the same name, in one table built on first call.
 */
#include "promotions/App_Miaosha_Time.h"

const ModelProperties<App_Miaosha_Time>& App_Miaosha_Time::properties()
{
    using M = App_Miaosha_Time;
    static const ModelProperties<M> table(
        {{"end_time", &M::end_time}, {"start_time", &M::start_time}, {"time", &M::time}, {"str", &M::str}});
    return table;
}
