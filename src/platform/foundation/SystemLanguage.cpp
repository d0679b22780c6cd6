#include "platform/foundation/SystemLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace SystemLanguage {

// "qt" is Qt's meta catalogue: it brings in qtbase's and qtmultimedia's. The files are mapped, not
// read, so this costs the start-up next to nothing.
bool installQtTranslations()
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool installed = false;
    for (const QString& catalogue : {QStringLiteral("qt"), QStringLiteral("qtwebengine")}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(chinese, catalogue, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator.get())) {
            translator.release()->setParent(QCoreApplication::instance());
            installed = true;
        }
    }
    return installed;
}

} // namespace SystemLanguage
