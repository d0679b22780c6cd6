#pragma once

#include "sandbox/flashsale/FlashSaleSlot.h"

#include <QJsonArray>
#include <QJsonObject>

class SandboxContext;
struct SampleGood;

// The goods of a slot, picked from the sample catalogue by the slot's start, with their flash price,
// stock and sales. A running slot sells as time goes by and some of its goods sell out; a coming one
// has sold nothing and counts the users waiting for it.
namespace FlashSaleGoods {

inline constexpr int kGoodsPerSlot = 45;

// Page p (from 1) of num goods of the slot.
QJsonArray page(const FlashSaleSlot& slot, int p, int num, const SandboxContext& context, qint64 now);
// One good as the flash sale writes it: texts, but "state" and "isRemind" booleans and "soldCount"
// an integer.
QJsonObject record(const SampleGood& good, const FlashSaleSlot& slot, const SandboxContext& context,
                   qint64 now);

} // namespace FlashSaleGoods
