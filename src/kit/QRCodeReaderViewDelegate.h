#pragma once

#include <QString>

// Hears the codes the scanner view reads with the camera.
class QRCodeReaderViewDelegate
{
public:
    virtual ~QRCodeReaderViewDelegate() = default;

    virtual void readerScanResult(const QString& result) = 0;
};
