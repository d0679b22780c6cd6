/*
 * Builds the member grade page for the token's user by handing body() to WapAccountPage::render
 * together with the optional lookup. body() stacks a hero with the nickname and grade, then
 * progress() towards the next level, then levels() with every level listed and the current one
 * marked, then a fixed card on how growth is earned. Both progress() and levels() walk kLevels, so
 * its thresholds must stay ascending for progress() to pick the right next level.
 */
#include "sandbox/wap/WapMemberGradePage.h"

#include "sandbox/profile/Profiles.h"
#include "sandbox/wap/WapAccountPage.h"
#include "sandbox/web/MobilePage.h"

namespace WapMemberGradePage {

namespace {
// A growth threshold and the perk text shown for the level that starts there. The level's name is
// not stored; it comes from Profiles::levelOf(from).
struct Level
{
    qint64 from;
    const char* perk;
};
const Level kLevels[] = {{0, "返利 100%"}, {500, "返利 +3%"}, {1000, "返利 +6%"}, {2000, "返利 +10%"}};

QString levels(qint64 growth)
{
    QString cells;
    // The current level is found by name. A cell gets the "now" class when levelOf of its
    // threshold equals levelOf of the user's growth.
    const QString current = Profiles::levelOf(growth);
    for (const Level& level : kLevels) {
        const QString name = Profiles::levelOf(level.from);
        cells +=
            QStringLiteral("<div class=\"%1\"><b>%2</b>%3<br>成长值 %4</div>")
                .arg(name == current ? QStringLiteral("now") : QString(), name, QString::fromUtf8(level.perk))
                .arg(level.from);
    }
    return QStringLiteral("<div class=\"card\"><h2>等级特权</h2><div class=\"levels\">%1</div></div>")
        .arg(cells);
}

QString progress(qint64 growth)
{
    for (const Level& level : kLevels) {
        if (growth < level.from) {
            // The next level is the first threshold above the user's growth. The percent is
            // measured from zero, not from the current level's start: growth 750 stops at 1000 and
            // gives 75, with "再获得 250".
            const int percent = int(growth * 100 / level.from);
            return QStringLiteral(
                       "<div class=\"card\"><h2>升级进度</h2><div class=\"meter\"><i style=\"width:%1%\">"
                       "</i></div><p id=\"toNext\">再获得 %2 成长值升级为%3</p></div>")
                .arg(percent)
                .arg(level.from - growth)
                .arg(Profiles::levelOf(level.from));
        }
    }
    // Growth at or above the last threshold (2000) passes every level, so no meter is drawn.
    return QStringLiteral("<div class=\"card\"><h2>升级进度</h2><p id=\"toNext\">您已是最高等级</p></div>");
}

QString body(const ProfileLookup& found)
{
    const SandboxProfile& p = found.profile;
    return QStringLiteral("<div class=\"hero pink\"><p>%1</p><span class=\"big\" id=\"level\">%2</span>"
                          "<p id=\"growth\">成长值 %3</p></div>")
               .arg(MobilePage::escaped(p.nickname), MobilePage::escaped(p.vip))
               .arg(p.growth) +
           progress(p.growth) + levels(p.growth) +
           QStringLiteral("<div class=\"card\"><h2>如何获得成长值</h2><p>1. "
                          "每完成一笔返利订单，按实付金额获得成长值。</p>"
                          "<p>2. 邀请好友注册并下单，额外获得 50 成长值。</p></div>");
}
} // namespace

QString html(const ApiRequest&, const std::optional<ProfileLookup>& found)
{
    return WapAccountPage::render(QStringLiteral("会员等级"), found, &body);
}

} // namespace WapMemberGradePage
