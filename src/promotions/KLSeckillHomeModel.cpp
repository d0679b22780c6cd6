/*
 * Maps the home reply's three keys onto the model's fields for ModelMapper; the table is built on
 * the first call and shared afterwards.
 */
#include "promotions/KLSeckillHomeModel.h"

const ModelProperties<KLSeckillHomeModel>& KLSeckillHomeModel::properties()
{
    using M = KLSeckillHomeModel;
    static const ModelProperties<M> table({{"app_miaosha_title", &M::app_miaosha_title},
                                           {"app_miaosha_time", &M::app_miaosha_time},
                                           {"app_miaosha_title2", &M::app_miaosha_title2}});
    return table;
}
