/*
 * Loads a scrolled list page by page through the caller's sender and hands each page's rows to the
 * rows block. Every request takes a ticket, and only replies to the newest one act; the guarded
 * callbacks do nothing once this object is gone. page_ holds the last page shown. The footer
 * appears once a full page arrives and goes away on an empty first page or a short page.
 */
#include "kit/PagedList.h"

#include "platform/foundation/Guarded.h"
#include "platform/ui/Hud.h"
#include "service/JsonValue.h"
#include "service/ReplySuccess.h"

namespace {
void refuse(const JsonValue& reply)
{
    // The default refusal shows the reply's tip and cancels all other requests.
    XYNetworkAPI::queryFinishTip(reply);
    XYNetworkAPI::cancelAllRequest();
}
} // namespace

PagedList::PagedList(ScrollView* list, Sender sender, RowsBlock rowsBlock, QObject* parent)
    : QObject(parent), list_(list), sender_(std::move(sender)), rowsBlock_(std::move(rowsBlock)),
      successTest_(isNumberOne), refusalHandler_(refuse)
{
}

void PagedList::reload()
{
    // The pages loaded so far belong to the list as it was: should this reload fail, the next
    // load-more starts the list afresh instead of appending a later page to the old rows.
    page_ = 0;
    send(1);
}

void PagedList::loadMore()
{
    // While a request is out, a load-more only stops the footer's spinner, so repeated pulls do
    // not stack up pages.
    if (loading_) {
        if (footer_)
            footer_->endRefreshing();
        return;
    }
    send(page_ + 1);
}

void PagedList::send(int page)
{
    // Two reloads take tickets 1 and 2, and the reply to ticket 1 is then ignored.
    const quint64 ticket = ++ticket_;
    loading_ = true;
    const auto latest = [this, ticket] { return ticket == ticket_; };
    sender_(page,
            guarded(this,
                    [this, page, latest](const JsonValue& reply) {
                        if (latest())
                            replied(page, reply);
                    }),
            guarded(this, [this, latest](const QString&) {
                if (latest())
                    failedOnTheWay();
            }));
}

void PagedList::replied(int page, const JsonValue& reply)
{
    loading_ = false;
    endRefreshing();
    if (!successTest_(reply[QStringLiteral("success")])) {
        refusalHandler_(reply);
        Q_EMIT failed();
        return;
    }
    JsonValue list = reply;
    // Each key in rowsPath_ goes one level deeper; an empty path reads the rows from the reply
    // itself.
    for (const QString& key : std::as_const(rowsPath_))
        list = list[key];
    const QList<JsonValue> rows = list.list();
    if (rows.isEmpty()) {
        emptyPage(page);
        return;
    }
    page_ = page;
    // Page 1 tells the rows block to replace the rows rather than append.
    rowsBlock_(rows, page == 1);
    // A full page means more may follow: with a page size of 20, twenty rows keep the footer and
    // twelve end the list.
    if (rows.size() >= pageSize_)
        installFooter(page == 1);
    else
        endShortPage(page);
    Hud::progress().dismiss();
    Q_EMIT pageArrived(page, static_cast<int>(rows.size()));
}

void PagedList::emptyPage(int page)
{
    // The rows and page_ stay as they were, and the footer only shows that there is nothing more.
    if (emptyPageKeepsRows_) {
        Hud::progress().dismiss();
        if (footer_)
            footer_->endRefreshingWithNoMoreData();
    } else if (page > 1) {
        Hud::progress().showInfo(QStringLiteral("没有更多数据了"));
        if (footer_)
            footer_->endRefreshingWithNoMoreData();
    } else {
        // An empty first page clears the rows and removes the footer.
        page_ = page;
        rowsBlock_({}, true);
        removeFooter();
        if (emptyText_.isEmpty())
            Hud::progress().dismiss();
        else
            Hud::progress().showInfo(emptyText_);
    }
    Q_EMIT pageArrived(page, 0);
}

void PagedList::failedOnTheWay()
{
    loading_ = false;
    endRefreshing();
    XYNetworkAPI::cancelAllRequest();
    Q_EMIT failed();
}

void PagedList::endRefreshing()
{
    if (header_)
        header_->endRefreshing();
    if (footer_)
        footer_->endRefreshing();
}

void PagedList::installFooter(bool reloaded)
{
    if (footer_) {
        // After a reload, a footer left at no-more-data is reset so that pulling loads again.
        if (reloaded)
            footer_->resetNoMoreData();
        return;
    }
    if (list_)
        footer_ = RefreshFooter::attach(list_, guarded(this, [this] { loadMore(); }));
}

void PagedList::endShortPage(int page)
{
    // A short later page marks no more data when that is enabled; a short first page, or the flag
    // off, removes the footer.
    if (page > 1 && shortPageEndsWithNoMoreData_ && footer_)
        footer_->endRefreshingWithNoMoreData();
    else
        removeFooter();
}

void PagedList::removeFooter()
{
    if (footer_)
        footer_->remove();
    footer_ = nullptr;
}
