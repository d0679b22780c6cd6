/*
 * Masks each line before it is written, in three passes: secret-named fields, the request objects'
 * name/value form, then every registered secret value, replaced literally. Output goes to the
 * installed sink or, without one, to standard error. Enabling, secrets and the sink are
 * process-wide statics.
 */
#include "platform/foundation/Log.h"

#include <QRegularExpression>
#include <QSet>
#include <cstdio>

namespace {
const QString kMasked = QStringLiteral("***");

Log::Sink& sink()
{
    static Log::Sink current;
    return current;
}

bool& isOn()
{
    static bool on = true;
    return on;
}

QSet<QString>& secrets()
{
    static QSet<QString> values;
    return values;
}

// key=value, key:value, "key": "value" and key = value forms of the secret field names.
const QRegularExpression& secretField()
{
    // Group 1 keeps the field name and separator; group 2 is the value, ending at a quote, &,
    // comma, semicolon, space or closing bracket. Example: "token=abc&x=1" becomes
    // "token=***&x=1".
    static const QRegularExpression pattern(
        QStringLiteral(
            R"re((\b(?:access_?token|token|sign|pwd|password|newpwd|oldpwd|secret|app_?secret|app_?key|key|salt)"?\s*[=:]\s*"?)([^"&,;\s)}\]]+))re"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The request objects log their fields as "name:<key>,value;<value>".
const QRegularExpression& secretNamedValue()
{
    // Example: "name:pwd,value;abc" becomes "name:pwd,value;***".
    static const QRegularExpression pattern(
        QStringLiteral(R"re((name:(?:token|sign|pwd|password|newpwd|oldpwd),value;)(\S+))re"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}
} // namespace

QString Log::mask(const QString& line)
{
    QString masked = line;
    masked.replace(secretField(), QStringLiteral("\\1") + kMasked);
    masked.replace(secretNamedValue(), QStringLiteral("\\1") + kMasked);
    // Registered values are replaced anywhere in the text, not just after a field name.
    for (const QString& secret : std::as_const(secrets()))
        masked.replace(secret, kMasked);
    return masked;
}

void Log::registerSecret(const QString& value)
{
    // Very short values would mask ordinary words; the salt is the shortest secret we keep.
    if (value.trimmed().size() >= 3)
        secrets().insert(value);
}

bool Log::enabled()
{
    return isOn();
}

void Log::setEnabled(bool on)
{
    isOn() = on;
}

void Log::write(const QString& line)
{
    // A disabled log returns before masking, so no masking work is done.
    if (!enabled())
        return;
    const QString masked = mask(line);
    // The sink receives only the masked text.
    if (sink()) {
        sink()(masked);
        return;
    }
    std::fprintf(stderr, "%s\n", masked.toLocal8Bit().constData());
}

void Log::setSink(Sink newSink)
{
    sink() = std::move(newSink);
}
