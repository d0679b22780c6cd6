/*
 * Reads codes through the multimedia backend; a null image, no formats or no loadable module gives
 * an empty list.
 */
#include "platform/sdk/CodeReader.h"

#include "platform/sdk/MultimediaBackend.h"
#include "platform/sdk/MultimediaModule.h"

#include <QImage>

QStringList CodeReader::read(const QImage& image, const QList<Format>& formats, Accuracy accuracy)
{
    if (image.isNull() || formats.isEmpty())
        return {};
    MultimediaBackend* backend = MultimediaModule::backend();
    return backend ? backend->readCodes(image, formats, accuracy) : QStringList();
}
