#pragma once

#include <QString>

// Where the app keeps its files: the data folder holds the user defaults, and beneath it the
// documents and caches folders. Tests point it at a temporary folder.
class AppDirectories
{
public:
    static void setDataDirectory(const QString& path);
    static QString dataDirectory();
    static QString documentsDirectory();
    static QString cachesDirectory();
    // The standard per-user application data folder of the platform.
    static QString standardDataDirectory();
};
