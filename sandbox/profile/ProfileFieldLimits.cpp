#include "sandbox/profile/ProfileFieldLimits.h"

namespace ProfileFieldLimits {

namespace {
struct Limit
{
    const char* field;
    const char* label;
    int longest;
};

// Generous for any real value, small enough that no screen has to show a page of text.
constexpr Limit kLimits[] = {
    {"nickname", "昵称", 20}, {"realname", "真实姓名", 20}, {"email", "邮箱", 64},
    {"phone", "手机号", 20},  {"zfb_au", "支付宝账号", 64}, {"address", "地址", 120},
    {"sex", "性别", 2},       {"qq", "QQ号", 15},           {"head_img", "头像地址", 256},
};

// Characters as people count them: an emoji is one, though UTF-16 takes two units for it.
qsizetype characters(const QString& text)
{
    return QStringView(text).toUcs4().size();
}

const Limit* limitOf(const QString& field)
{
    for (const Limit& limit : kLimits) {
        if (field == QLatin1String(limit.field))
            return &limit;
    }
    return nullptr;
}
} // namespace

std::optional<QString> refusal(const QMap<QString, QString>& fields)
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const Limit* limit = limitOf(it.key());
        if (limit && characters(it.value()) > limit->longest)
            return QStringLiteral("%1不能超过%2个字")
                .arg(QString::fromUtf8(limit->label))
                .arg(limit->longest);
    }
    return std::nullopt;
}

} // namespace ProfileFieldLimits
