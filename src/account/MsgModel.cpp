/*
 * Maps the five JSON keys of a message onto MsgModel's string fields through one static table, and
 * builds a list from a reply's "data" through ModelMapper.
 */
#include "account/MsgModel.h"

#include "platform/foundation/ModelMapper.h"
#include "service/JsonValue.h"

const ModelProperties<MsgModel>& MsgModel::properties()
{
    using M = MsgModel;
    static const ModelProperties<M> table{
        {"id", &M::id}, {"title", &M::title}, {"msg", &M::msg}, {"type", &M::type}, {"time", &M::time}};
    return table;
}

QList<MsgModel> MsgModel::listFrom(const JsonValue& data)
{
    return ModelMapper::listFrom<MsgModel>(data.raw());
}
