/*
 * Asks the store look-up service for the app's version and shows the update card when that version
 * is newer than both the running version and the last one announced. CheckVerion sends the
 * request; handleLookup reads the first result, compares versions with runs of digits read as
 * numbers and calls found with the version and its notes split into lines. showCard shows one card
 * and records the version so it is not announced twice. showAlertView ties these to this object
 * and deletes it once the reply or failure is handled.
 */
#include "app/QJCheckVersionUpdate.h"

#include "app/QJVersionUpdateVIew.h"
#include "platform/foundation/Configuration.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Window.h"
#include "service/ServerSettings.h"
#include "service/ServiceConfig.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace {
UserDefaults& defaults()
{
    return UserDefaults::standardUserDefaults();
}

QJsonObject firstResult(const QJsonValue& body)
{
    return body.toObject().value(QStringLiteral("results")).toArray().first().toObject();
}

// Compares the runs of digits at the two positions as numbers and moves past them.
int compareNumberRuns(const QString& a, qsizetype& i, const QString& b, qsizetype& j)
{
    // Takes the whole run of digits and strips leading zeros but keeps the last digit, so "007"
    // equals "7" and "0" stays "0".
    auto run = [](const QString& text, qsizetype& at) {
        const qsizetype start = at;
        while (at < text.size() && text.at(at).isDigit())
            ++at;
        QString digits = text.mid(start, at - start);
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        return digits;
    };
    const QString left = run(a, i);
    const QString right = run(b, j);
    // Without leading zeros a longer run is the bigger number, so "10" beats "9"; runs of equal
    // length compare as text, digit by digit.
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    return left.compare(right);
}

int numericCompare(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        int order = 0;
        // Example: "1.10" against "1.9" matches "1" and ".", then 10 beats 9, giving 1.
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            order = compareNumberRuns(a, i, b, j);
        } else {
            // Other characters compare by their code, one pair at a time.
            order = a.at(i) < b.at(j) ? -1 : (a.at(i) > b.at(j) ? 1 : 0);
            ++i;
            ++j;
        }
        if (order != 0)
            return order;
    }
    // When one text runs out first with all else equal, the longer is greater: "1.2.1" against
    // "1.2" gives 1, and equal texts give 0.
    return (i < a.size()) - (j < b.size());
}
} // namespace

QJCheckVersionUpdate::QJCheckVersionUpdate(QObject* parent) : QObject(parent) {}

void QJCheckVersionUpdate::showAlertView()
{
    CheckVerion(
        this, [this](const QString& version, const QStringList& lines) { showCard(version, lines); },
        [this] { deleteLater(); });
}

void QJCheckVersionUpdate::CheckVerion(const QObject* context, Found found, std::function<void()> finished)
{
    // The look-up host, then "lookup?id=", then the stored AppleAppID.
    const QUrl address(lookupAddress() + QStringLiteral("lookup?id=") +
                       defaults().stringForKey(ServerSettings::kAppleAppID));
    // Both callbacks end in finished, so the caller's clean-up runs on success and failure alike.
    HttpClient().get(
        address, {}, context,
        [found, finished](const QJsonValue& body) {
            handleLookup(body, found);
            finished();
        },
        [finished](const QString&) { finished(); });
}

QString QJCheckVersionUpdate::lookupAddress()
{
    const QUrl serviceHost = QUrl(kServiceBaseURL()).resolved(QUrl(QStringLiteral("/")));
    return Configuration::shared().value(kStoreLookupSetting, serviceHost.toString());
}

void QJCheckVersionUpdate::handleLookup(const QJsonValue& body, const Found& found)
{
    const QJsonObject first = firstResult(body);
    const QString store = first.value(QStringLiteral("version")).toString();
    // A first result without a version string ends the check here, without calling found.
    if (store.isEmpty()) {
        Log::write(QStringLiteral("No versions of app in AppStore"));
        return;
    }
    const QString running = ServerSettings::runningVersion();
    Log::write(running);
    const QVariant notice = defaults().objectForKey(kVersionUpdateNotice);
    // With no announced version stored, the running version serves as the base.
    const QString base = notice.typeId() == QMetaType::QString ? notice.toString() : running;
    // The base may lag behind the running version after an update outside the card.
    if (versionlessthan(base, store) || versionlessthan(running, store)) {
        Log::write(QStringLiteral("暂不更新"));
        return;
    }
    Log::write(QStringLiteral("请到appstore更新%1版本").arg(store));
    const QString notes = first.value(QStringLiteral("releaseNotes")).toString();
    Log::write(QStringLiteral("修复问题描述:%1").arg(notes));
    found(store, separateToRow(notes));
}

bool QJCheckVersionUpdate::versionlessthan(const QString& a, const QString& b)
{
    // Equal texts count as true, so an equal version is never treated as older.
    return a == b || numericCompare(a, b) > 0;
}

QStringList QJCheckVersionUpdate::separateToRow(const QString& text)
{
    // Every newline starts a row; an empty line gives an empty row.
    return text.split(u'\n');
}

void QJCheckVersionUpdate::removeVersionUpdateView()
{
    if (versionUpdateView_)
        versionUpdateView_->deleteLater();
    // Cleared even when the card is already gone, so a later showCard can build a new one.
    versionUpdateView_.clear();
}

void QJCheckVersionUpdate::showCard(const QString& version, const QStringList& lines)
{
    Window* window = Window::keyWindow();
    // One card at a time, and none without a key window.
    if (versionUpdateView_ || !window)
        return;
    versionUpdateView_ = new QJVersionUpdateVIew(window, QStringLiteral("版本:%1").arg(version), lines);
    // A set block, even one that does nothing, is what lets the card's update button open the
    // store address.
    versionUpdateView_->setGoTOAppstoreBlock([] {});
    // The card outlives the checker, which deletes itself after the reply; the guarded pointer
    // makes the card's removal call do nothing once the checker is gone.
    QPointer<QJCheckVersionUpdate> checker(this);
    versionUpdateView_->setRemoveUpdateViewBlock([checker] {
        if (checker)
            checker->removeVersionUpdateView();
    });
    // Stored as the new base, so this version is not announced again.
    defaults().setObject(version, kVersionUpdateNotice);
}
