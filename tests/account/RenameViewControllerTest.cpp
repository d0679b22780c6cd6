/*
 * Drives the rename screen, opened from the profile's "昵称" row, through a table of typed names.
 * After each back navigation it checks one of two outcomes: exactly one update request went out
 * carrying the typed text, or nothing was sent and the cached nickname kept its old value.
 */
#include "account/RenameViewController.h"

#include "ProfileScreenFixture.h"
#include "account/ProfileCache.h"
#include "account/ProfileCell.h"
#include "account/UserUpdate.h"
#include "platform/ui/NavigationController.h"

#include <QLineEdit>

class RenameViewControllerTest : public ProfileScreenFixture
{
protected:
    RenameViewController* openRename()
    {
        openProfile();
        EXPECT_TRUE(tap(row(QStringLiteral("昵称"))));
        return qobject_cast<RenameViewController*>(top());
    }
};

// Leaving the screen sends a new name; a blank one or the name as it was sends nothing and keeps the
// cache.
TEST_F(RenameViewControllerTest, OnlyANewNameThatIsNotBlankIsStoredAndSent)
{
    struct Case
    {
        const char* typed;
        const char* stored;
        bool sent;
    };
    // The rows cover the unchanged name, empty input, whitespace-only input and two new names. The
    // padded " 小明 " row expects the spaces to be sent as typed, so only blankness is rejected and
    // nothing is trimmed.
    const Case cases[] = {
        {"省钱达人", "省钱达人", false}, {"", "省钱达人", false},    {" \t ", "省钱达人", false},
        {"小明", "小明", true},          {" 小明 ", " 小明 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RenameViewController* rename = openRename();
        ASSERT_NE(rename, nullptr);
        EXPECT_EQ(rename->title(), QStringLiteral("修改昵称"));
        EXPECT_EQ(rename->firstTF()->text(), QStringLiteral("省钱达人"));
        EXPECT_TRUE(shows(QStringLiteral("20个字节以内，支持中英文、数字、\"_\"一个中文为2个字符")));
        // The count is taken before typing because earlier cases' requests stay recorded, so each
        // pass compares only against its own addition.
        const qsizetype before = sent(UserUpdate::requestString()).size();
        rename->firstTF()->setText(QString::fromUtf8(c.typed));
        goBack();
        EXPECT_EQ(nav->viewControllers().size(), 1);
        if (c.sent) {
            // Sending is awaited first, since a request sent after settle() would make the count
            // check below fail.
            ASSERT_NE(waitForSent(UserUpdate::requestString(), int(before) + 1), nullptr);
        }
        settle();
        EXPECT_EQ(sent(UserUpdate::requestString()).size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(sent(UserUpdate::requestString()).last().field(QStringLiteral("nickname")),
                      QString::fromUtf8(c.stored));
        } else {
            // Unsent cases check the cache instead, which must still hold the original nickname.
            EXPECT_EQ(ProfileCache::value(ProfileCache::kNickname), QString::fromUtf8(c.stored));
        }
    }
}
