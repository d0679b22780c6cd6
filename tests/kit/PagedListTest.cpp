/*
 * Drives PagedList, which loads a goods list one page at a time, through requests that the test
 * answers by hand. The fixture's request function records each request with its page number and
 * the category current when it was sent, keeping the success and failure blocks so a test can call
 * them later and in any order. Rows come back through a sink that either replaces or extends
 * `shown`. The tests then check the page counter, the footer's state, the progress HUD, the
 * `failed` count, and which late or out-of-date replies are dropped.
 */
#include "kit/PagedList.h"

#include "platform/ui/Hud.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"
#include "support/UiTest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// The text the footer and the HUD's info both show once a later page comes back empty.
const QString kNoMore = QStringLiteral("没有更多数据了");
// Set as the list's empty text in SetUp, and expected in the HUD after an empty first page.
const QString kEmpty = QStringLiteral("很抱歉，没有找到该类产品~");

// The service's reply with that many goods rows, each tagged with the list it was asked for.
JsonValue goods(int rows, const QString& tag = QStringLiteral("女装"), const QJsonValue& success = 1)
{
    // Ids are numbered from 1, so goods(3, "x") is shown as "x/1", "x/2", "x/3".
    QJsonArray data;
    for (int row = 0; row < rows; ++row)
        data.append(
            QJsonObject{{QStringLiteral("id"), QString::number(row + 1)}, {QStringLiteral("tag"), tag}});
    // success defaults to the number 1; passing the text "1" instead tests setSuccessTest.
    return JsonValue(QJsonObject{{QStringLiteral("success"), success}, {QStringLiteral("data"), data}});
}

JsonValue refusal(const QString& msg)
{
    // A reply with success 0 and a message: by default the message shows in Hud::message, unless
    // setRefusalHandler takes it.
    return JsonValue(QJsonObject{{QStringLiteral("success"), 0}, {QStringLiteral("msg"), msg}});
}
} // namespace

// A goods list whose requests are held until the test answers them, in any order. The owner keeps
// its rows as "tag/id" texts and shows the progress HUD with every request, as the goods grids do.
class PagedListTest : public UiTest
{
protected:
    // The category is copied when the request is sent, so a test can answer a stale request with
    // the tag of the list it was asked for.
    struct Request
    {
        int page;
        QString category;
        XYNetworkAPI::SuccessBlock reply;
        XYNetworkAPI::FailureBlock fail;
    };

    void SetUp() override
    {
        UiTest::SetUp();
        auto* root = setRoot(std::make_unique<ViewController>());
        list = new ScrollView(root->view());
        list->setGeometry(0, 64, 375, 554);
        // The content is taller than the 554-high view, so there is an end to scroll to and the
        // footer can ask for more.
        list->setContentSize(QSize(375, 3000));
        list->setSettleDurationMs(0);
        list->show();
        pages = new PagedList(
            list,
            [this](int page, XYNetworkAPI::SuccessBlock reply, XYNetworkAPI::FailureBlock fail) {
                Hud::progress().show();
                // Nothing is answered here: the blocks are moved into `sent`, so every request
                // stays pending until the test calls them.
                sent.append({page, category, std::move(reply), std::move(fail)});
            },
            [this](const QList<JsonValue>& rows, bool replace) {
                // replace is how a first page swaps out the rows, while later pages add to them.
                if (replace)
                    shown.clear();
                for (const JsonValue& row : rows)
                    shown.append(row[QStringLiteral("tag")].text() + QStringLiteral("/") +
                                 row[QStringLiteral("id")].text());
            },
            root);
        pages->setEmptyText(kEmpty);
        // Counts every `failed` signal, so tests can tell a reported failure or refusal from one
        // that is dropped.
        QObject::connect(pages, &PagedList::failed, [this] { ++failures; });
        processEvents();
    }

    // Page numbers of every request in the order they were sent, compared against sequences such
    // as {1, 2, 1, 2}.
    QList<int> sentPages() const
    {
        QList<int> numbers;
        for (const Request& request : sent)
            numbers.append(request.page);
        return numbers;
    }

    // Scrolls up a little, then down to the end, as a user asking for more does.
    void scrollToTheEnd()
    {
        list->setContentOffset(QPoint(0, list->maximumContentOffset().y() - 100));
        list->setContentOffset(list->maximumContentOffset());
    }

    ScrollView* list = nullptr;
    PagedList* pages = nullptr;
    // Read by the request function at send time; a test changes it between reloads to stand for
    // choosing another list.
    QString category = QStringLiteral("女装");
    QList<Request> sent;
    QStringList shown;
    int failures = 0;
};

namespace {
// The footer outcomes a case expects: none installed, idle and ready for more, or showing kNoMore.
enum class Footer { None, Idle, NoMoreData };

struct PageCase
{
    const char* name;
    // Rows of page 1, then of each further page.
    QList<int> rows;
    Footer footer;
    // The progress HUD's info text, or none when it was dismissed.
    QString info;
    // Total rows in `shown` once every page has been answered.
    int shownRows;
    // The value page() must report at the end.
    int page;
};

// Makes gtest print a failing case by its name.
void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}
} // namespace

class PagedListPagesTest : public PagedListTest, public ::testing::WithParamInterface<PageCase>
{
};

TEST_P(PagedListPagesTest, EachPageDecidesTheFooterAndWhatTheUserSees)
{
    const PageCase& c = GetParam();
    // Page 1 comes from reload and each later page from loadMore. Each request is answered before
    // the next one is sent, so no two overlap.
    for (int index = 0; index < c.rows.size(); ++index) {
        if (index == 0)
            pages->reload();
        else
            pages->loadMore();
        ASSERT_EQ(sent.size(), index + 1);
        EXPECT_EQ(sent.last().page, index + 1);
        sent.last().reply(goods(c.rows[index]));
    }

    EXPECT_EQ(shown.size(), c.shownRows);
    EXPECT_EQ(pages->page(), c.page);
    RefreshFooter* footer = pages->footer();
    switch (c.footer) {
    case Footer::None:
        EXPECT_EQ(footer, nullptr);
        // Without a footer the scroll view's inset returns to zero, leaving no space under the
        // rows.
        EXPECT_EQ(list->contentInset(), QMargins());
        break;
    case Footer::Idle:
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->state(), RefreshFooter::State::Idle);
        break;
    case Footer::NoMoreData:
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->state(), RefreshFooter::State::NoMoreData);
        EXPECT_EQ(footer->text(), kNoMore);
        break;
    }
    // An empty info means the HUD must have been dismissed rather than showing text.
    if (c.info.isEmpty()) {
        EXPECT_FALSE(Hud::progress().isVisible());
    } else {
        EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Info);
        EXPECT_EQ(Hud::progress().text(), c.info);
    }
}

// With the default page size, 10 rows is a full page and 9 a short one. So {10, 9} removes the
// footer, with 19 rows on page 2. {10, 0} leaves page() at 1 and the footer saying kNoMore. {0}
// shows kEmpty in the HUD.
INSTANTIATE_TEST_SUITE_P(
    Pages, PagedListPagesTest,
    ::testing::Values(
        PageCase{"ten rows install the footer", {10}, Footer::Idle, {}, 10, 1},
        PageCase{"nine rows after ten remove it", {10, 9}, Footer::None, {}, 19, 2},
        PageCase{"nine rows alone install none", {9}, Footer::None, {}, 9, 1},
        PageCase{"an empty later page means no more data", {10, 0}, Footer::NoMoreData, kNoMore, 10, 1},
        PageCase{"an empty first page shows the empty text", {0}, Footer::None, kEmpty, 0, 1}));

TEST_F(PagedListTest, AnEmptyFirstPageEmptiesAListThatHadRows)
{
    // Ten rows of one category are shown first; then a reload of another category comes back empty
    // and must clear them and remove the footer.
    pages->reload();
    sent.last().reply(goods(10));
    category = QStringLiteral("男装");
    pages->reload();
    sent.last().reply(goods(0, category));

    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(pages->footer(), nullptr);
    EXPECT_EQ(Hud::progress().text(), kEmpty);
}

// The spinner a request started ends with its reply, also when an empty first page has no text of
// its own to show in its place.
TEST_F(PagedListTest, AnEmptyFirstPageEndsTheSpinnerOfAListWithoutAnEmptyText)
{
    // With no empty text there is nothing to replace the spinner, yet the HUD must still go,
    // whether an empty page keeps the old rows or not.
    pages->setEmptyText({});
    for (bool keepsRows : {false, true}) {
        SCOPED_TRACE(keepsRows ? "keeps its rows" : "empties");
        pages->setEmptyPageKeepsRows(keepsRows);
        pages->reload();
        // The request function has just shown the spinner, and it is still up before the reply
        // arrives.
        ASSERT_EQ(Hud::progress().kind(), Hud::Kind::Progress);
        sent.last().reply(goods(0));
        EXPECT_FALSE(Hud::progress().isVisible());
    }
}

TEST_F(PagedListTest, AReloadBringsBackTheFooterThatHadNoMoreData)
{
    pages->reload();
    sent.last().reply(goods(10));
    // An empty page 2 puts the footer into NoMoreData.
    pages->loadMore();
    sent.last().reply(goods(0));
    ASSERT_EQ(pages->footer()->state(), RefreshFooter::State::NoMoreData);

    pages->reload();
    sent.last().reply(goods(10));
    EXPECT_EQ(pages->footer()->state(), RefreshFooter::State::Idle);
    // After the reload's full page, scrolling to the end asks for page 2 again, so the footer is
    // live once more.
    scrollToTheEnd();
    EXPECT_EQ(sentPages(), (QList<int>{1, 2, 1, 2}));
}

TEST_F(PagedListTest, AReplyForAnEarlierCategoryIsDropped)
{
    pages->reload();
    category = QStringLiteral("男装");
    pages->reload();
    ASSERT_EQ(sent.size(), 2);

    // The older request's reply arrives first; it must neither show rows nor end the spinner that
    // the newer request started.
    sent[0].reply(goods(10, sent[0].category));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(pages->footer(), nullptr);
    EXPECT_EQ(Hud::progress().kind(), Hud::Kind::Progress) << "still waiting for the latest";

    sent[1].reply(goods(3, sent[1].category));
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("男装/1"), QStringLiteral("男装/2"), QStringLiteral("男装/3")}));
    // A failure of the earlier request, however late, changes nothing either.
    sent[0].fail(QStringLiteral("请求超时"));
    // A late failure of that same older request is not reported either.
    EXPECT_EQ(failures, 0);
}

TEST_F(PagedListTest, RepliesOlderThanTheLatestPullDownAreDropped)
{
    // The header's pull-down calls reload, so beginRefreshing sends a new page 1.
    RefreshHeader* header = RefreshHeader::attach(list, [this] { pages->reload(); });
    pages->setRefreshHeader(header);
    pages->reload();
    sent.last().reply(goods(10, QStringLiteral("旧")));

    pages->loadMore();
    header->beginRefreshing();
    ASSERT_EQ(sentPages(), (QList<int>{1, 2, 1}));
    sent[1].reply(goods(10, QStringLiteral("旧")));
    // Page 2 was sent before the pull-down, so its reply is dropped, and the header keeps spinning
    // for its own page.
    EXPECT_EQ(shown.size(), 10) << "page 2 of the list before the pull-down is not added";
    EXPECT_TRUE(header->isRefreshing());

    // A second pull-down overtakes the first.
    header->endRefreshing();
    // A second pull-down sends request 3, making request 2 out of date as well.
    header->beginRefreshing();
    sent[2].reply(goods(10, QStringLiteral("第一次")));
    EXPECT_EQ(shown.first(), QStringLiteral("旧/1"));
    // Only the latest pull-down's reply replaces the rows, ends the header and resets the page to
    // 1.
    sent[3].reply(goods(10, QStringLiteral("第二次")));
    EXPECT_EQ(shown.size(), 10);
    EXPECT_EQ(shown.first(), QStringLiteral("第二次/1"));
    EXPECT_FALSE(header->isRefreshing());
    EXPECT_EQ(pages->page(), 1);
}

TEST_F(PagedListTest, AFailedLoadMoreAsksForTheSamePageAgain)
{
    pages->reload();
    sent.last().reply(goods(10));
    // Reaching the end with an idle footer sends page 2 and sets the footer refreshing.
    scrollToTheEnd();
    ASSERT_EQ(sentPages(), (QList<int>{1, 2}));
    ASSERT_TRUE(pages->footer()->isRefreshing());

    sent.last().fail(QStringLiteral("请求超时"));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(pages->footer()->state(), RefreshFooter::State::Idle);
    EXPECT_FALSE(Hud::progress().isVisible());
    // page() stays at 1 after the failure, which is why the next scroll asks for page 2 again.
    EXPECT_EQ(pages->page(), 1);

    scrollToTheEnd();
    ASSERT_EQ(sentPages(), (QList<int>{1, 2, 2}));
    // A refusal counts as a failure just as a transport error does, and leaves the footer idle.
    sent.last().reply(refusal(QStringLiteral("服务器繁忙")));
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(Hud::message().text(), QStringLiteral("服务器繁忙")) << "the service's message";
    EXPECT_EQ(pages->footer()->state(), RefreshFooter::State::Idle);

    scrollToTheEnd();
    ASSERT_EQ(sentPages(), (QList<int>{1, 2, 2, 2}));
    sent.last().reply(goods(10, QStringLiteral("第二页")));
    EXPECT_EQ(shown.size(), 20);
    // Only a successful page 2 advances the counter, so the next loadMore asks for page 3.
    EXPECT_EQ(pages->page(), 2);
    pages->loadMore();
    EXPECT_EQ(sentPages().last(), 3);
}

TEST_F(PagedListTest, AfterAFailedReloadALoadMoreStartsTheListAfresh)
{
    pages->reload();
    sent.last().reply(goods(10, QStringLiteral("旧")));
    pages->loadMore();
    sent.last().reply(goods(10, QStringLiteral("旧")));
    ASSERT_EQ(shown.size(), 20);

    // Another category was chosen, and its first page did not come.
    pages->reload();
    // The failed reload leaves no page in force, so the next loadMore must start from page 1
    // rather than page 3.
    sent.last().fail(QStringLiteral("请求超时"));
    pages->loadMore();
    ASSERT_EQ(sentPages(), (QList<int>{1, 2, 1, 1}));
    sent.last().reply(goods(10, QStringLiteral("新")));
    // That page-1 reply replaces all 20 old rows.
    EXPECT_EQ(shown.size(), 10);
    EXPECT_EQ(shown.first(), QStringLiteral("新/1"));
}

TEST_F(PagedListTest, ALoadMoreWhileAPageIsOnItsWaySendsNothing)
{
    pages->reload();
    sent.last().reply(goods(10));
    // A second reload is left unanswered, and scrolling to the end meanwhile must not send a page
    // 2.
    pages->reload();
    scrollToTheEnd();

    EXPECT_EQ(sentPages(), (QList<int>{1, 1}));
    EXPECT_FALSE(pages->footer()->isRefreshing()) << "the footer is not left spinning";
}

TEST_F(PagedListTest, TheSuccessTestAndThePageSizeFitOtherRequestFamilies)
{
    // The flash sale pages by 20, and a family that answers success as the text "1".
    pages->setSuccessTest(isTextOne);
    // With 20 rows to a page, 10 rows is short and 20 full. isTextOne accepts only the text "1",
    // so the number 1 is refused.
    pages->setPageSize(20);
    pages->reload();
    sent.last().reply(goods(10, QStringLiteral("秒杀"), 1));
    EXPECT_TRUE(shown.isEmpty()) << "the number 1 is a refusal here";
    EXPECT_EQ(failures, 1);

    pages->reload();
    sent.last().reply(goods(10, QStringLiteral("秒杀"), QStringLiteral("1")));
    EXPECT_EQ(shown.size(), 10);
    EXPECT_EQ(pages->footer(), nullptr) << "10 rows is a short page of 20";
    pages->reload();
    sent.last().reply(goods(20, QStringLiteral("秒杀"), QStringLiteral("1")));
    EXPECT_NE(pages->footer(), nullptr);
}

TEST_F(PagedListTest, ARefusalCanBeLeftSilent)
{
    QList<QString> refused;
    // The handler receives the whole refused reply; the test keeps its message to check that it
    // arrived instead of the message HUD.
    pages->setRefusalHandler(
        [&refused](const JsonValue& reply) { refused.append(reply[QStringLiteral("msg")].text()); });
    pages->reload();
    sent.last().reply(refusal(QStringLiteral("无权限")));

    EXPECT_EQ(refused, (QList<QString>{QStringLiteral("无权限")}));
    EXPECT_FALSE(Hud::message().isVisible());
    EXPECT_EQ(failures, 1);
}

TEST_F(PagedListTest, AShortLaterPageCanLeaveTheFooterSayingNoMore)
{
    // With this set, a short later page leaves the footer showing NoMoreData instead of removing
    // it.
    pages->setShortPageEndsWithNoMoreData(true);
    pages->reload();
    sent.last().reply(goods(10));
    EXPECT_EQ(pages->footer()->state(), RefreshFooter::State::Idle);
    pages->loadMore();
    sent.last().reply(goods(5));
    ASSERT_NE(pages->footer(), nullptr);
    EXPECT_EQ(pages->footer()->state(), RefreshFooter::State::NoMoreData);
    EXPECT_EQ(shown.size(), 15);
    // A first page as short still installs no footer.
    pages->reload();
    // Five rows on a first page is still short, and no footer is installed.
    sent.last().reply(goods(5));
    EXPECT_EQ(pages->footer(), nullptr);
}
