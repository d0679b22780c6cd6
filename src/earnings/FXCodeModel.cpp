/*
 * Maps the promotion reply's two keys onto their FXCodeModel fields.
 */
#include "earnings/FXCodeModel.h"

const ModelProperties<FXCodeModel>& FXCodeModel::properties()
{
    using M = FXCodeModel;
    static const ModelProperties<M> table{{"tg_url", &M::tg_url}, {"qrcode_url", &M::qrcode_url}};
    return table;
}
