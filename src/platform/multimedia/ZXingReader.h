#pragma once

#include "platform/sdk/CodeReader.h"

// The code reader's work, done by the ZXing library inside the module, so that a launch maps none
// of it.
namespace ZXingReader {

QStringList read(const QImage& image, const QList<CodeReader::Format>& formats,
                 CodeReader::Accuracy accuracy);

} // namespace ZXingReader
