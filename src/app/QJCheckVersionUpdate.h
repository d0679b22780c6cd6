#pragma once

#include "app/QJVersionUpdateVIew.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QJsonValue;

// After the launch overlay: asks the application store which version it offers for the stored
// "AppleAppID" and announces a newer one once on the update card. The checker deletes itself once
// the reply is handled; the card it showed outlives it.
class QJCheckVersionUpdate : public QObject
{
    Q_OBJECT

public:
    using Found = std::function<void(const QString& version, const QStringList& lines)>;

    // The store version last announced.
    static inline const QString kVersionUpdateNotice = QStringLiteral("VersionUpdateNotice");
    // The setting that names the store's look-up host, with "/" (or "/?") at its end; by default
    // the service's own host, where rebate-sandbox answers for the store.
    static inline const QString kStoreLookupSetting = QStringLiteral("storeLookupUrl");

    explicit QJCheckVersionUpdate(QObject* parent);

    void showAlertView();
    // Runs `found` only when the store offers a version the user has not been told of; `finished`
    // runs once the reply (or its failure) has been handled.
    static void CheckVerion(const QObject* context, Found found, std::function<void()> finished);
    // True when a equals b or compares greater with runs of digits read as numbers.
    static bool versionlessthan(const QString& a, const QString& b);
    static QStringList separateToRow(const QString& text);
    static QString lookupAddress();

    void removeVersionUpdateView();

private:
    static void handleLookup(const QJsonValue& body, const Found& found);
    void showCard(const QString& version, const QStringList& lines);

    QPointer<QJVersionUpdateVIew> versionUpdateView_;
};
