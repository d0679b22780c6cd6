#pragma once

#include "sandbox/core/ApiReply.h"

#include <QList>

class ApiRequest;
struct SampleGood;

// A page of a goods grid or product list: each row as those lists write it, with "is_mylike" for the
// user of the request's token (0 for a missing or unknown token). The goods are the shared
// catalogue's: their rows are kept by id for the second they are written in.
namespace RebatesListReply {

ApiReply forPage(const ApiRequest& request, const QList<const SampleGood*>& page);

} // namespace RebatesListReply
